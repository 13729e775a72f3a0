/*
 * Brings puzzles typed by hand or read from a picture into the editor, and from there into the
 * game. A picture may come from a file, the clipboard or a drop; these routes share one background
 * reading, which differs only in where the bytes come from. A failed or cancelled reading is
 * reported without opening the editor. The editor is created at first need and then reused, and
 * its callback is the point where a finished puzzle replaces the game.
 */
#include "ui/ComandosImagem.h"

#include "logic/sistema/Sistema.h"
#include "render/Texto.h"
#include "ui/Anunciador.h"
#include "ui/ComandosFicheiros.h"
#include "ui/EditorPuzzle.h"
#include "ui/Estilo.h"
#include "ui/ImagemPuzzle.h"
#include "ui/JanelaComum.h"
#include "ui/JanelaPrincipal.h"
#include "ui/JogadasJanela.h"
#include "ui/Trabalho.h"

#include <QBuffer>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>

namespace ombrix {

namespace {

// The one local file of a drag, or none.
QString FicheiroArrastado(const QMimeData* ADados) {
    // Two files dragged together count as none, as does a web address, so the callers deal with
    // one local path or an empty string.
    if (!ADados || !ADados->hasUrls() || ADados->urls().size() != 1 ||
        !ADados->urls().front().isLocalFile())
        return {};
    return ADados->urls().front().toLocalFile();
}

} // namespace

TFormEditor& TComandosImagem::EditorAberto() {
    // The guarded pointer turns null by itself if the editor is destroyed, and the next request
    // then builds a new one, with its callback and connection.
    if (!FEditor) {
        FEditor = new TFormEditor(
            FJanela.Dialogos(),
            [this](std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade) {
                // Returning false tells the editor that the puzzle was not taken. Running work is
                // tested first, so the player is not asked about unsaved moves for a replacement
                // that could not happen anyway.
                if (FJanela.TrabalhoEmCurso() || !FJanela.Ficheiros().PodeSubstituir())
                    return false;
                FJanela.Jogo().Adoptar(std::move(ABoard), ADificuldade);
                FJanela.MostrarNovoTabuleiro();
                FJanela.Relatar({QStringLiteral("Puzzle feito à mão: %1x%1 / %2")
                                     .arg(FJanela.Jogo().Board()->Size())
                                     .arg(NomeNivel(FJanela.Jogo().Dificuldade()))});
                FJanela.activateWindow();
                return true;
            },
            &FJanela);
        // Beside the board, which the puzzle made is played on.
        ColocarAoLado(*FEditor, FJanela);
        // The count is spoken when it changes, wherever the focus is.
        QObject::connect(FEditor, &TFormEditor::ContagemMudou, &FJanela.Anunciador(),
                         &TAnunciador::Anunciar);
    }
    // Set at each opening, not just at creation, because the current game's folder may have
    // changed since.
    FEditor->DefinirPastaInicial(FJanela.Ficheiros().PastaParaGravar(dfPastaJogos));
    FEditor->show();
    FEditor->raise();
    FEditor->activateWindow();
    return *FEditor;
}

TFormEditor* TComandosImagem::Editor() const {
    return FEditor;
}

void TComandosImagem::NovoPuzzleAMao() {
    EditorAberto().Comecar(FJanela.Jogadas().TamanhoConfigurado());
    FJanela.Relatar({QStringLiteral("Escreva os números do puzzle no editor.")});
}

void TComandosImagem::AbrirImagem(std::function<std::string()> ALerBytes, const QString& AOrigem) {
    FJanela.Relatar({QStringLiteral("A ler a imagem %1...").arg(AOrigem)});
    FJanela.BloquearDuranteTrabalho(blDuranteTrabalho);
    // The bytes are fetched inside the work, so a slow file does not hold up the window. An
    // exception there becomes a result with its reason filled in; the closing step takes an empty
    // Motivo as success.
    FJanela.Trabalho().Iniciar<TImagemLida>(
        [ALerBytes = std::move(ALerBytes)] {
            try {
                return LerImagem(ALerBytes());
            } catch (const std::exception& e) {
                TImagemLida falhada;
                falhada.Motivo = MensagemDeErro(e);
                return falhada;
            }
        },
        [this, AOrigem](TImagemLida& ALida) {
            if (FJanela.Trabalho().Cancelado()) {
                FJanela.Relatar({QStringLiteral("Leitura da imagem cancelada.")});
                return;
            }
            if (!ALida.Motivo.empty()) {
                FJanela.Relatar(
                    {QStringLiteral("Não foi possível ler um puzzle da imagem %1.").arg(AOrigem),
                     QString::fromStdString(ALida.Motivo)});
                return;
            }
            // Counted before the next statement, which moves the photo, and these flags with it,
            // into the editor.
            const auto inseguras =
                std::count(ALida.Foto.Inseguras.begin(), ALida.Foto.Inseguras.end(), true);
            // The size and numbers are passed without a move, as the size is needed again for the
            // report below.
            EditorAberto().Comecar(ALida.Tamanho, ALida.Valores, std::move(ALida.Foto));
            QStringList linhas{
                QStringLiteral("Imagem lida: %1 (%2x%2).").arg(AOrigem).arg(ALida.Tamanho)};
            if (inseguras > 0)
                linhas << QStringLiteral(
                              "Casas de leitura insegura (a confirmar no editor, a laranja): %1.")
                              .arg(inseguras);
            if (!ALida.Duvida.empty())
                linhas << QString::fromStdString(ALida.Duvida);
            FJanela.Relatar(linhas);
        });
}

bool TComandosImagem::ColarImagem() {
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    // When no picture format can be read, a picture on the clipboard is passed over, and the
    // caller goes on to look for text.
    if (FiltroImagens().isEmpty() || !dados || !dados->hasImage())
        return false;
    // Encoded here, on the window's thread, where the clipboard may be read.
    QByteArray png;
    QBuffer destino(&png);
    destino.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(dados->imageData()).save(&destino, "PNG");
    AbrirImagem([bytes = png.toStdString()] { return bytes; }, QStringLiteral("colada"));
    // True means that a picture was found and its reading started, not that it was read: the
    // outcome comes later, in the report.
    return true;
}

void TComandosImagem::AbrirFicheiroImagem(const QString& AFicheiro) {
    AbrirImagem([caminho = CaminhoSistema(
                     AFicheiro)] { return LerFicheiroLimitado(caminho, LimiteImagem); },
                SoNome(AFicheiro));
}

void TComandosImagem::Arrastar(QDragEnterEvent& AEvento) const {
    const QString ficheiro = FicheiroArrastado(AEvento.mimeData());
    // Accepting here is what lets the drop follow; a drag left unaccepted shows the player that
    // the window will not take it.
    if (!ficheiro.isEmpty() && !FJanela.TrabalhoEmCurso() && EFicheiroImagem(ficheiro))
        AEvento.acceptProposedAction();
}

void TComandosImagem::Largar(QDropEvent& AEvento) {
    const QString ficheiro = FicheiroArrastado(AEvento.mimeData());
    // The conditions are tested again, since work may have started between the drag's entry and
    // the drop.
    if (ficheiro.isEmpty() || FJanela.TrabalhoEmCurso() || !EFicheiroImagem(ficheiro))
        return;
    AEvento.acceptProposedAction();
    AbrirFicheiroImagem(ficheiro);
}

} // namespace ombrix
