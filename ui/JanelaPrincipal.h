// The main window: the puzzle grid, the commands (a menu bar and the side panel's buttons, both
// made from one table), the information box and the status bar. It draws the game session
// (logic/jogo/Jogo.h) it owns and forwards input; the commands themselves are in four groups
// (play, files, pictures, the other windows) and the session's news is followed by TOuvinteJogo.
#pragma once

#include "logic/jogo/Fachada.h"
#include "logic/jogo/Jogo.h"
#include "ui/ComandosJanela.h"
#include "ui/Definicoes.h"
#include "ui/Dialogos.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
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
class TComandosFicheiros;
class TComandosImagem;
class TGrelhaOmbrix;
class TJogadasJanela;
class TOutrasJanelas;
class TOuvinteJogo;
class TTrabalho;

class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // Resumes the game in progress or generates the first puzzle. The settings are the user's
    // unless the tests hand others.
    explicit TFormMain(std::unique_ptr<TDefinicoes> ADefinicoes = std::make_unique<TDefinicoes>(),
                       QWidget* APai = nullptr);
    ~TFormMain() override;

    // Replaces the real dialogs, for the tests.
    void DefinirDialogos(std::unique_ptr<TDialogos> ADialogos);

    // What the commands share.
    const TJogo& Jogo() const { return FJogo; }
    TJogo& Jogo() { return FJogo; }
    TOmbrixEngine& Engine() { return FEngine; }
    TDefinicoes& Definicoes() const { return *FDefinicoes; }
    TDialogos& Dialogos() const { return *FDialogos; }
    TTrabalho& Trabalho() const { return *FTrabalho; }
    bool TrabalhoEmCurso() const;
    // The kind of work under way (blLivre when none).
    TBloqueio TrabalhoActual() const { return FTrabalhoActual; }
    TGrelhaOmbrix* Grelha() const { return FGrelha; }
    TAnunciador& Anunciador() const { return *FAnunciador; }
    QAction* Accao(const char* ANome) const;

    // The commands, by group.
    TJogadasJanela& Jogadas() const { return *FJogadas; }
    TComandosFicheiros& Ficheiros() const { return *FFicheiros; }
    TComandosImagem& Imagens() const { return *FImagens; }
    TOutrasJanelas& Janelas() const { return *FJanelas; }

    // Shows the lines in the information box and has screen readers speak them.
    void Relatar(const QStringList& ALinhas);
    // Shows them only: progress, which a reader would still be speaking when the next came.
    void MostrarNaInformacao(const QStringList& ALinhas);
    // After a command of the session (whose cells the session's listener has repainted): the box
    // showing its lines if any, then the title, the autosave, the errors as they happen and the
    // congratulations of a solve.
    void MostrarJogada(const TLinhas& ALinhas);
    // A board new to the session on screen: the grid's size, the caption, the focus.
    void MostrarNovoTabuleiro();
    // While work runs: the commands that would clash wait, progress and "Cancelar" show.
    void BloquearDuranteTrabalho(TBloqueio ATrabalho);
    void FocarGrelha();
    void AjustarGrelha();
    // The title (file name, unsaved-moves marker) and the status bar's name of the puzzle.
    void ActualizarIdentificacao();
    // The side panel's size and level of the next puzzle.
    void ActualizarLabelTamanho();
    // The whole window, its frame included, within the screen's free area: smaller if it does
    // not fit (not below its minimum), then moved in.
    void TrazerParaOEcra();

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
    // Runs a row of the command table.
    void Executar(TAccao AAccao);

    std::unique_ptr<TDefinicoes> FDefinicoes;
    std::unique_ptr<TDialogos> FDialogos;
    TOmbrixEngine FEngine;
    TJogo FJogo;
    TTrabalho* FTrabalho = nullptr;
    TBloqueio FTrabalhoActual = blLivre;

    std::unique_ptr<TJogadasJanela> FJogadas;
    std::unique_ptr<TComandosFicheiros> FFicheiros;
    std::unique_ptr<TComandosImagem> FImagens;
    std::unique_ptr<TOutrasJanelas> FJanelas;
    std::unique_ptr<TOuvinteJogo> FOuvinte;

    QTimer* FTemporizadorProgresso = nullptr;
    std::vector<QAction*> FAccoes; // one a row of ComandosJanela
    QScrollArea* FPanelGrelha = nullptr;
    QWidget* FAreaGrelha = nullptr;
    TGrelhaOmbrix* FGrelha = nullptr;
    QLabel* FLabelTamanho = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    TAnunciador* FAnunciador = nullptr;
    QLabel* FLabelPuzzle = nullptr;
    QProgressBar* FProgresso = nullptr;
    QPushButton* FCancelar = nullptr;
};

} // namespace ombrix
