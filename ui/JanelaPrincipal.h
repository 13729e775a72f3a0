// The main window: the puzzle grid, the commands of the side panel and the information box. It
// draws the game session (logic/Jogo.h) it owns, forwards input to it and asks its questions; the
// file and PDF commands are in ComandosFicheiros.cpp.
#pragma once

#include "logic/Fachada.h"
#include "logic/Jogo.h"
#include "logic/Lote.h"
#include "ui/Dialogos.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFormAjuda;
class TFormConfiguracao;
class TFormSobre;
class TAnunciador;
class TGrelhaOmbrix;

class TFormMain : public QWidget {
    Q_OBJECT

public:
    // Runs the set-up, which generates the first puzzle before the window is shown.
    explicit TFormMain(QWidget* APai = nullptr);
    ~TFormMain() override;

    // The windows that "Ajuda", "Configurar" and "Sobre" show; created after this one.
    void DefinirJanelas(TFormAjuda* AAjuda, TFormConfiguracao* AConfiguracao, TFormSobre* ASobre);
    // Replaces the real dialogs, for the tests.
    void DefinirDialogos(std::unique_ptr<TDialogos> ADialogos);

    std::int32_t TamanhoConfigurado() const;
    void AdoptarTabuleiro(std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade);
    TAspectoCelula AspectoCelula(int ARow, int ACol) const { return FJogo.Aspecto(ARow, ACol); }
    // The cell in words for a screen reader: "linha 3, coluna 4: 7, preta".
    QString DescricaoCelula(int ARow, int ACol) const;
    bool HaJogadasPorGravar() const { return FJogo.HaJogadasPorGravar(); }
    void AlternarCelula(int ARow, int ACol);
    // The command line's file: opened as "Abrir" opens the file its dialog gives, and the
    // file dialogs that have no folder of their own yet start in that file's folder.
    void AbrirFicheiroIndicado(const QString& AFicheiro);
    // Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z): the player's shading one step back or forth.
    void Desfazer();
    void Refazer();
    // Ctrl+V: a grid of numbers from the clipboard, played when it has exactly one solution.
    void ColarGrelha();
    // The explained solution of the puzzle on screen, in a window of its own.
    void MostrarExplicacao();
    void AjustarGrelha();

    // Read by the tests and the window's own commands.
    const TOmbrixBoard* Board() const { return FJogo.Board(); }
    TGameState GameState() const { return FJogo.Estado(); }
    TOmbrixDificuldade Dificuldade() const { return FJogo.Dificuldade(); }
    TGrelhaOmbrix* Grelha() const { return FGrelha; }
    bool LoteEmCurso() const { return FLoteEmCurso; }

    // The command handlers, attached to their buttons.
    void BitBtnGerarClick();
    void BitBtnVerSolucaoClick();
    void BitBtnVerificarClick();
    void BitBtnDicaClick();
    void BitBtnLimparClick();
    void BitBtnGuardarClick();
    void BitBtnAbrirClick();
    void BitBtnExportarPuzzleClick();
    void BitBtnExportarLoteClick();
    void BitBtnConfigurarClick();
    void BitBtnAjudaClick();
    void BitBtnSobreClick();
    void BitBtnSairClick();

protected:
    void closeEvent(QCloseEvent* AEvento) override;
    void showEvent(QShowEvent* AEvento) override;
    bool eventFilter(QObject* AObjecto, QEvent* AEvento) override;

private:
    void CriarControlos();
    void PintarCelula(QPainter& ACanvas, int ARow, int ACol, const QRect& ARect, bool AFocada);
    void ActualizarLabelTamanho();
    // Shows the lines in the information box and has screen readers speak them.
    void Relatar(const QStringList& ALinhas);
    void Relatar(const TLinhas& ALinhas);
    // Shows them only: progress, which a reader would still be speaking when the next came.
    void MostrarNaInformacao(const QStringList& ALinhas);
    // After a command of the session: the grid repainted, the box showing its lines if any.
    void MostrarJogada(const TLinhas& ALinhas);
    // A board new to the session on screen: the grid's size, the caption, the focus.
    void MostrarNovoTabuleiro();
    void FocarGrelha();
    void GerarNovoPuzzle();
    bool GuardarPuzzle();
    bool PodeSubstituir();
    bool PodeSair();
    // Asks one of the three unsaved-moves prompts; true when the caller may go on.
    bool PerguntarJogadasPorGravar(const QString& ATexto);
    bool ConfirmarSubstituicao(const QString& AFicheiro);
    void AbrirJogo(const QString& AFicheiro);
    // Reads the grid's text and plays it when it has exactly one solution; otherwise reports why
    // (a fault in the reading included) and keeps the game.
    bool ImportarGrelha(const std::function<std::string()>& ALerTexto);
    bool EscolherFicheiroPdf(TDialogoFicheiro& ADialogo);
    void BloquearDuranteLote(bool ABloquear);

    std::unique_ptr<TDialogos> FDialogos;
    TFormAjuda* FFormAjuda = nullptr;
    TFormConfiguracao* FFormConfiguracao = nullptr;
    TFormSobre* FFormSobre = nullptr;

    TOmbrixEngine FEngine;
    TJogo FJogo{FEngine};
    int FIndiceTamanho = 1;
    TOmbrixDificuldade FNivelConfigurado = odMedio;
    int FIndiceTamanhoLote = 1;
    TModoDificuldadeLote FModoLote = mdlProgressivo;
    TOmbrixDificuldade FDificuldadeLote = odMedio;
    int FQuantidadeLote = QuantidadeMaximaLote;
    QString FPastaLotePdf;
    QString FTituloLote;
    bool FLoteEmCurso = false;

    TDialogoFicheiro FOpenDialog1;
    TDialogoFicheiro FSaveDialog1;
    TDialogoFicheiro FSaveDialogPdf;
    TDialogoFicheiro FSaveDialogLotePdf;

    QWidget* FPanelGrelha = nullptr;
    TGrelhaOmbrix* FGrelha = nullptr;
    QLabel* FLabelTamanho = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    TAnunciador* FAnunciador = nullptr;
    QPushButton* FBitBtnGerar = nullptr;
    QPushButton* FBitBtnVerSolucao = nullptr;
    QPushButton* FBitBtnExportarLote = nullptr;
    std::vector<QPushButton*> FBotoes;
};
