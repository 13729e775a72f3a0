// What the main window does with the game session's news: the title kept up to date, the clock
// on the status bar, the game in progress written soon after each change, a rule first broken
// spoken, and the congratulations of the move that solved the puzzle.
#pragma once

#include "logic/jogo/Jogo.h"

#include <QObject>

#include <optional>

class QLabel;
class QTimer;

namespace ombrix {

class TFormMain;

class TOuvinteJogo : public QObject {
public:
    // Listens to AJanela's session; the clock's label goes on its status bar.
    explicit TOuvinteJogo(TFormMain& AJanela);

    QLabel* LabelRelogio() const { return FLabelRelogio; }
    // After every change of the board.
    void DepoisDeJogar();
    // A board new on screen, or the options changed: errors counted afresh, the clock shown as
    // set, the game in progress written soon.
    void Recomecar();
    // Tells the session whether the player can play now, and shows its time.
    void ActualizarRelogio();
    // The game in progress written now (closing), a failure said once.
    void GuardarEmCurso();

private:
    void MostrarRelogio();
    void Parabens(const TResolucao& AResolucao);

    TFormMain& FJanela;
    QLabel* FLabelRelogio = nullptr;
    QTimer* FTemporizadorRelogio = nullptr;
    QTimer* FTemporizadorEmCurso = nullptr;
    std::optional<TResolucao> FParabensPorDar; // given once the move's own lines are shown
    bool FEmCursoFalhou = false;
    bool FHaviaConflitos = false;
};

} // namespace ombrix
