// The main window's commands of puzzles made by hand or read from a picture: "Novo puzzle à
// mão", a picture opened, pasted or dropped on the window. Every one of them opens the editor; a
// puzzle becomes a game only through its "Jogar".
#include "logic/sistema/Sistema.h"
#include "render/Texto.h"
#include "ui/Anunciador.h"
#include "ui/EditorPuzzle.h"
#include "ui/ImagemPuzzle.h"
#include "ui/JanelaComum.h"
#include "ui/JanelaPrincipal.h"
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
    if (!ADados || !ADados->hasUrls() || ADados->urls().size() != 1 ||
        !ADados->urls().front().isLocalFile())
        return {};
    return ADados->urls().front().toLocalFile();
}

} // namespace

TFormEditor& TFormMain::EditorAberto() {
    if (!FEditor) {
        FEditor = new TFormEditor(
            *FDialogos,
            [this](std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade) {
                if (TrabalhoEmCurso() || !PodeSubstituir())
                    return false;
                FJogo.Adoptar(std::move(ABoard), ADificuldade);
                MostrarNovoTabuleiro();
                Relatar({QStringLiteral("Puzzle feito à mão: %1x%1 / %2")
                             .arg(FJogo.Board()->Size())
                             .arg(NomeNivel(FJogo.Dificuldade()))});
                activateWindow();
                return true;
            },
            this);
        // The count is spoken when it changes, wherever the focus is.
        connect(FEditor, &TFormEditor::ContagemMudou, FAnunciador, &TAnunciador::Anunciar);
    }
    FEditor->show();
    FEditor->raise();
    FEditor->activateWindow();
    return *FEditor;
}

TFormEditor* TFormMain::Editor() const {
    return FEditor;
}

void TFormMain::NovoPuzzleAMao() {
    EditorAberto().Comecar(TamanhoConfigurado());
    Relatar({QStringLiteral("Escreva os números do puzzle no editor.")});
}

void TFormMain::AbrirImagem(std::function<std::string()> ALerBytes, const QString& AOrigem) {
    Relatar({QStringLiteral("A ler a imagem %1...").arg(AOrigem)});
    BloquearDuranteTrabalho(blDuranteTrabalho);
    FTrabalho->Iniciar<TImagemLida>(
        [ALerBytes = std::move(ALerBytes)] {
            try {
                return LerImagem(ALerBytes());
            } catch (const std::exception& e) {
                return TImagemLida{MensagemDeErro(e), 0, {}, {}};
            }
        },
        [this, AOrigem](TImagemLida& ALida) {
            if (FTrabalho->Cancelado()) {
                Relatar({QStringLiteral("Leitura da imagem cancelada.")});
                return;
            }
            if (!ALida.Motivo.empty()) {
                Relatar(
                    {QStringLiteral("Não foi possível ler um puzzle da imagem %1.").arg(AOrigem),
                     QString::fromStdString(ALida.Motivo)});
                return;
            }
            const auto inseguras =
                std::count(ALida.Foto.Inseguras.begin(), ALida.Foto.Inseguras.end(), true);
            EditorAberto().Comecar(ALida.Tamanho, ALida.Valores, std::move(ALida.Foto));
            QStringList linhas{
                QStringLiteral("Imagem lida: %1 (%2x%2).").arg(AOrigem).arg(ALida.Tamanho)};
            if (inseguras > 0)
                linhas << QStringLiteral(
                              "Casas de leitura insegura (a confirmar no editor, a laranja): %1.")
                              .arg(inseguras);
            Relatar(linhas);
        });
}

bool TFormMain::ColarImagem() {
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    if (FiltroImagens().isEmpty() || !dados || !dados->hasImage())
        return false;
    // Encoded here, on the window's thread, where the clipboard may be read.
    QByteArray png;
    QBuffer destino(&png);
    destino.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(dados->imageData()).save(&destino, "PNG");
    AbrirImagem([bytes = png.toStdString()] { return bytes; }, QStringLiteral("colada"));
    return true;
}

void TFormMain::AbrirFicheiroImagem(const QString& AFicheiro) {
    AbrirImagem([caminho = CaminhoSistema(
                     AFicheiro)] { return LerFicheiroLimitado(caminho, LimiteImagem); },
                SoNome(AFicheiro));
}

void TFormMain::dragEnterEvent(QDragEnterEvent* AEvento) {
    const QString ficheiro = FicheiroArrastado(AEvento->mimeData());
    if (!ficheiro.isEmpty() && !TrabalhoEmCurso() && EFicheiroImagem(ficheiro))
        AEvento->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* AEvento) {
    const QString ficheiro = FicheiroArrastado(AEvento->mimeData());
    if (ficheiro.isEmpty() || TrabalhoEmCurso() || !EFicheiroImagem(ficheiro))
        return;
    AEvento->acceptProposedAction();
    AbrirFicheiroImagem(ficheiro);
}

} // namespace ombrix
