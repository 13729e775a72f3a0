// The main window: the puzzle grid, the commands (a menu bar and the side panel's buttons, both
// made from one table), the information box and the status bar. It draws the game session
// (logic/jogo/Jogo.h) it owns, forwards input to it and asks its questions; long work runs off its
// thread. The file and PDF commands are in ComandosFicheiros.cpp.
#pragma once

#include "logic/geracao/Lote.h"
#include "logic/jogo/Fachada.h"
#include "logic/jogo/Jogo.h"
#include "ui/ComandosJanela.h"
#include "ui/Definicoes.h"
#include "ui/Dialogos.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;

namespace ombrix {

class TAnunciador;
class TFormAjuda;
class TFormConfiguracao;
class TFormEditor;
class TFormExplicacao;
class TFormSobre;
class TGrelhaOmbrix;
class TTrabalho;

class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // Runs the set-up, which generates the first puzzle before the window is shown. The settings
    // are the user's unless the tests hand others.
    explicit TFormMain(QWidget* APai = nullptr);
    explicit TFormMain(std::unique_ptr<TDefinicoes> ADefinicoes, QWidget* APai = nullptr);
    ~TFormMain() override;

    // The windows that "Ajuda", "Configurar" and "Sobre" show; created after this one.
    void DefinirJanelas(TFormAjuda* AAjuda, TFormConfiguracao* AConfiguracao, TFormSobre* ASobre);
    // Replaces the real dialogs, for the tests.
    void DefinirDialogos(std::unique_ptr<TDialogos> ADialogos);

    // The size and level of the next puzzle, as the settings hold them.
    std::int32_t TamanhoConfigurado() const;
    TOmbrixDificuldade NivelConfigurado() const;
    void AdoptarTabuleiro(std::unique_ptr<TOmbrixBoard> ABoard, TOmbrixDificuldade ADificuldade);
    TAspectoCelula AspectoCelula(int ARow, int ACol) const { return FJogo.Aspecto(ARow, ACol); }
    // The cell in words for a screen reader: "linha 3, coluna 4: 7, preta".
    QString DescricaoCelula(int ARow, int ACol) const;
    bool HaJogadasPorGravar() const { return FJogo.HaJogadasPorGravar(); }
    void AlternarCelula(int ARow, int ACol);
    // The command line's file: opened as "Abrir" opens the file its dialog gives, and the
    // file dialogs that have no folder of their own yet start in that file's folder.
    void AbrirFicheiroIndicado(const QString& AFicheiro);
    // The command line's file when it cannot even be named to the file system, with the reason.
    void RecusarFicheiroIndicado(const QString& AMotivo) {
        Relatar({QStringLiteral("Não foi possível abrir este ficheiro."), AMotivo});
    }
    // Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z): the player's shading one step back or forth.
    void Desfazer();
    void Refazer();
    // Ctrl+V: a grid of numbers from the clipboard, played when it has exactly one solution.
    void ColarGrelha();
    // The explained solution of the puzzle on screen, in a window of its own beside the board.
    void MostrarExplicacao();
    // The explanation window's "Do meu tabuleiro": the rest of the solution from the player's
    // right cells, the wrong ones named first.
    void ExplicarDoMeuTabuleiro();
    // Ctrl+Shift+S: always asks where; "Guardar" asks only for a game without a file.
    void GuardarComo();
    // ".": the current cell marked as white, or its mark taken off (a right click does it too).
    void MarcarCelulaActual();
    void MarcarCelula(int ARow, int ACol);
    // Ctrl+P: the puzzle as "Exportar Puzzle" draws it, through the system's print dialog.
    void Imprimir();
    // The puzzle of a number (the seed the command line takes), or of today's date, at the
    // configured size and level.
    void PuzzleNumero();
    void PuzzleDoDia();
    void MostrarEstatisticas();
    // A checkpoint before a guess, and the way back to it.
    void MarcarPonto();
    void VoltarAoPonto();
    // The aids turned on and off in the menu "Opções", kept as settings.
    void AplicarOpcoes();
    // Ctrl++, Ctrl+-, Ctrl+0: the cells' size, kept between runs.
    void Aumentar();
    void Diminuir();
    void TamanhoNormal();
    qint64 TempoDeJogo() const { return FJogo.TempoJogado(); }
    // An empty board in the editor, where a puzzle is typed with its solutions counted live.
    void NovoPuzzleAMao();
    // The editor, once opened (a new puzzle by hand, or a picture read).
    TFormEditor* Editor() const;
    void AjustarGrelha();

    // Read by the tests and the window's own commands.
    const TOmbrixBoard* Board() const { return FJogo.Board(); }
    TGameState GameState() const { return FJogo.Estado(); }
    TOmbrixDificuldade Dificuldade() const { return FJogo.Dificuldade(); }
    TGrelhaOmbrix* Grelha() const { return FGrelha; }
    QAction* Accao(const char* ANome) const;
    TTrabalho& Trabalho() const { return *FTrabalho; }
    bool TrabalhoEmCurso() const;
    // The game's own file, where "Guardar" writes; empty for a game that has none yet.
    QString FicheiroJogo() const;
    TFormExplicacao* JanelaExplicacao() const;

    // The command handlers, attached to their actions.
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
    void changeEvent(QEvent* AEvento) override;
    void closeEvent(QCloseEvent* AEvento) override;
    void showEvent(QShowEvent* AEvento) override;
    bool eventFilter(QObject* AObjecto, QEvent* AEvento) override;
    // A picture file dropped on the window opens in the editor.
    void dragEnterEvent(QDragEnterEvent* AEvento) override;
    void dropEvent(QDropEvent* AEvento) override;

private:
    void CriarComandos();
    QWidget* CriarPainelLateral();
    void CriarBarraEstado();
    void PintarCelula(QPainter& ACanvas, int ARow, int ACol, const QRect& ARect, bool AFocada);
    void ActualizarLabelTamanho();
    // The title (file name, unsaved-moves marker) and the status bar's name of the puzzle.
    void ActualizarIdentificacao();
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
    // A new puzzle of the configured size and level: from a fresh seed, or from ASemente.
    void GerarNovoPuzzle(std::optional<std::uint64_t> ASemente = std::nullopt);
    // After every change of the board: the title, the autosave, the errors as they happen and,
    // on the move that solves the puzzle, the congratulations.
    void DepoisDeJogar();
    // A toggle or a mark of one cell, spoken and followed by DepoisDeJogar.
    void JogarNaCelula(int ARow, int ACol, bool (TJogo::*AJogada)(std::int32_t, std::int32_t));
    // The congratulations of the move that completed the puzzle, once that move is shown.
    void Parabens(const TResolucao& AResolucao);
    // Listens to the session.
    void OuvirJogo();
    // The game in progress kept in the data folder (soon after a change), or taken back at start.
    void AgendarGuardarEmCurso();
    void GuardarEmCurso();
    // The session told whether the player can play now, and the clock's label.
    void ActualizarRelogio();
    void DefinirZoom(int AZoom);
    // Runs a file dialog; a choice also becomes the folder it starts in next, kept as APasta.
    bool EscolherFicheiro(TDialogoFicheiro& ADialogo, TChaveDefinicao APasta);
    bool GuardarPuzzle();
    // "Guardar como": asks where, and about replacing a file that exists.
    bool EscolherEGravar();
    bool GravarJogo(const QString& AFicheiro);
    bool PodeSubstituir();
    bool PodeSair();
    // Asks one of the three unsaved-moves prompts; true when the caller may go on.
    bool PerguntarJogadasPorGravar(const QString& ATexto);
    bool ConfirmarSubstituicao(const QString& AFicheiro);
    void AbrirJogo(const QString& AFicheiro);
    // Reads the grid's text off the window's thread and plays it when it has exactly one
    // solution; otherwise reports why (a fault in the reading included) and keeps the game.
    // ARelato gives the line that says where the grid came from.
    void ImportarGrelha(std::function<std::string()> ALerTexto, std::function<QString()> ARelato);
    bool EscolherFicheiroPdf(TDialogoFicheiro& ADialogo, TChaveDefinicao APasta);
    // Pictures (ComandosImagem.cpp): read off the window's thread, then shown in the editor with
    // the numbers read. ColarImagem is false when the clipboard holds no picture.
    TFormEditor& EditorAberto();
    void AbrirImagem(std::function<std::string()> ALerBytes, const QString& AOrigem);
    void AbrirFicheiroImagem(const QString& AFicheiro);
    bool ColarImagem();
    // While work runs: the commands that would clash wait, progress and "Cancelar" show.
    void BloquearDuranteTrabalho(TBloqueio ATrabalho);

    std::unique_ptr<TDefinicoes> FDefinicoes;
    std::unique_ptr<TDialogos> FDialogos;
    TFormAjuda* FFormAjuda = nullptr;
    TFormConfiguracao* FFormConfiguracao = nullptr;
    TFormSobre* FFormSobre = nullptr;
    QPointer<TFormExplicacao> FFormExplicacao;
    QPointer<TFormEditor> FEditor;

    TOmbrixEngine FEngine;
    TJogo FJogo;
    std::optional<TResolucao> FParabensPorDar;
    bool FEmCursoFalhou = false; // said once: the game in progress could not be kept
    QString FPastaLotePdf;

    TDialogoFicheiro FOpenDialog1;
    TDialogoFicheiro FSaveDialog1;
    TDialogoFicheiro FSaveDialogPdf;
    TDialogoFicheiro FSaveDialogLotePdf;

    TTrabalho* FTrabalho = nullptr;
    TBloqueio FTrabalhoActual = blLivre; // the kind of work under way
    QTimer* FTemporizadorProgresso = nullptr;
    std::vector<QAction*> FAccoes; // one a row of ComandosJanela
    QScrollArea* FPanelGrelha = nullptr;
    QWidget* FAreaGrelha = nullptr;
    TGrelhaOmbrix* FGrelha = nullptr;
    QLabel* FLabelTamanho = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    TAnunciador* FAnunciador = nullptr;
    QLabel* FLabelPuzzle = nullptr;
    QLabel* FLabelRelogio = nullptr;
    QTimer* FTemporizadorRelogio = nullptr;
    QTimer* FTemporizadorEmCurso = nullptr;
    bool FHaviaConflitos = false;
    TCellState FCorDoTraco = csBlack;
    QProgressBar* FProgresso = nullptr;
    QPushButton* FCancelar = nullptr;
};

} // namespace ombrix
