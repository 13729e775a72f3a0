// The window started where no screen answers: a Portuguese reason and exit code 1, never Qt's
// English lines and an abort.
#include "Processo.h"

#include <gtest/gtest.h>

#include <string>

using namespace ombrix;

namespace {

// The closing line common to every case; each expected output is the case's own line followed by
// this one.
const std::string SemEcra = "Sem ecrã: xvfb-run ombrix, ou QT_QPA_PLATFORM=offscreen ombrix.\n";

TEST(Ecra, AScreenThatDoesNotAnswerIsNamedAndTheWindowEnds) {
    struct Caso {
        const char* Ambiente;
        std::string Erro;
    };
    // Only variables with a value are named, DISPLAY before WAYLAND_DISPLAY. With both empty the
    // message says that there is no screen at all.
    const Caso casos[] = {
        {"DISPLAY=:97 WAYLAND_DISPLAY=",
         "Ombrix precisa de um ecrã, e o indicado não responde (DISPLAY=\":97\").\n"},
        {"DISPLAY= WAYLAND_DISPLAY=wayland-97", "Ombrix precisa de um ecrã, e o indicado não "
                                                "responde (WAYLAND_DISPLAY=\"wayland-97\").\n"},
        {"DISPLAY=127.0.0.1:97 WAYLAND_DISPLAY=/nao/existe",
         "Ombrix precisa de um ecrã, e o indicado não responde (DISPLAY=\"127.0.0.1:97\", "
         "WAYLAND_DISPLAY=\"/nao/existe\").\n"},
        {"DISPLAY= WAYLAND_DISPLAY=",
         "Ombrix precisa de um ecrã, e não há nenhum (DISPLAY e WAYLAND_DISPLAY estão vazios).\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Ambiente);
        // QT_QPA_PLATFORM is removed because a value such as offscreen would let the window open
        // without a screen. Standard error joins the captured output, so the exact comparison
        // below also fails on an extra line from Qt.
        const TExecucao execucao = CorrerComando(std::string("env -u QT_QPA_PLATFORM ") +
                                                 caso.Ambiente + " '" OMBRIX_JANELA "' 2>&1");
        EXPECT_EQ(execucao.Codigo, 1);
        EXPECT_EQ(execucao.Saida, caso.Erro + SemEcra);
    }
}

} // namespace
