// The buttons of the main window's side panel, one row each: what the window builds, the help
// lists, the batch lock-out spares and the keyboard reaches.
#pragma once

#include <QKeySequence>
#include <QString>

#include <array>

class TFormMain;

struct TBotaoJanela {
    const char* Nome;    // object name
    const char* Legenda; // caption
    int Y;               // top, in the panel
    void (TFormMain::*Accao)();
    bool DuranteLote; // stays enabled while a batch is exported
    // Qt's standard key sequence where one exists; the sequence of our own serves where there is
    // none, or where the platform binds none to the standard key (none when empty).
    QKeySequence::StandardKey AtalhoPadrao;
    const char* AtalhoProprio;
    const char* Dica;  // the tooltip, before its shortcut
    const char* Ajuda; // the help's description; none for the buttons the help leaves out
};

extern const std::array<TBotaoJanela, 13> BotoesJanela;

QKeySequence AtalhoDe(const TBotaoJanela& ABotao);
// "Guardar o jogo (Ctrl+S)", or the bare text without a shortcut.
QString DicaDe(const TBotaoJanela& ABotao);

// Undo and redo of the player's shading, and pasting a grid of numbers, which are keys only.
QKeySequence AtalhoDesfazer();
QList<QKeySequence> AtalhosRefazer();
QKeySequence AtalhoColar();
// The explained solution, a window of its own without a button.
QKeySequence AtalhoExplicacao();
