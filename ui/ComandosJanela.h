// Every command of the main window, one row each: the action the window makes of it, its button
// in the side panel, its place in the menus, its keys, its tooltip, its lines in the help, and
// whether it waits while long work runs. It names what the command does; the window does it.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace ombrix {

// What a command does; the window runs it (TFormMain::Executar). cmOpcao: an option of the menu
// "Opções" turned on or off, its setting already written.
enum TAccao : std::uint8_t {
    cmGerar,
    cmVerSolucao,
    cmVerificar,
    cmDica,
    cmLimpar,
    cmGuardar,
    cmAbrir,
    cmExportarPuzzle,
    cmExportarLote,
    cmConfigurar,
    cmAjuda,
    cmSobre,
    cmSair,
    cmDesfazer,
    cmRefazer,
    cmColar,
    cmExplicar,
    cmGuardarComo,
    cmMarcar,
    cmImprimir,
    cmPuzzleNumero,
    cmPuzzleDoDia,
    cmEstatisticas,
    cmOpcao,
    cmMarcarPonto,
    cmVoltarAoPonto,
    cmAumentar,
    cmDiminuir,
    cmTamanhoNormal,
    cmNovoAMao
};

enum TMenuJanela : std::uint8_t { mjJogo, mjFicheiro, mjOpcoes, mjAjuda };

// What long work a command waits for: none; work that makes a new board to replace the one on
// screen (moves made meanwhile would be lost with it); any work (one piece at a time, or the
// engine that the work uses).
enum TBloqueio : std::uint8_t { blLivre, blDuranteNovoTabuleiro, blDuranteTrabalho };

struct TComandoJanela {
    const char* Nome;    // object name of the action, and of its button
    const char* Legenda; // caption
    int GrupoPainel;     // the side panel's group (0 to 2); -1: no button, menu and keys only
    TMenuJanela Menu;
    int OrdemMenu;       // place within its menu
    bool SeparadorAntes; // a line above it in its menu
    TAccao Accao;
    TBloqueio Bloqueio;
    // Qt's standard key sequence where one exists; the sequences of our own ("; "-separated)
    // serve where there is none, or where the platform binds none to the standard key.
    QKeySequence::StandardKey AtalhoPadrao;
    const char* AtalhosProprios;
    const char* Dica;        // the tooltip, before its keys
    const char* Ajuda;       // the help's entry, under the buttons or the options; none for those
                             // it leaves out
    const char* AjudaAtalho; // the keys' line in the help; the caption when none
    // A setting the command turns on and off (a checkable command), or -1.
    int Opcao = -1;
};

inline constexpr int GruposPainel = 3;
extern const std::array<TComandoJanela, 35> ComandosJanela;

// The command of that object name; the tests and the window look commands up by it.
const TComandoJanela& ComandoJanela(const char* ANome);

QList<QKeySequence> AtalhosDe(const TComandoJanela& AComando);
// "Guardar o jogo (Ctrl+S)", or the bare text without keys.
QString DicaDe(const TComandoJanela& AComando);
// The menus' captions, with their accelerators.
QString TituloMenu(TMenuJanela AMenu);

} // namespace ombrix
