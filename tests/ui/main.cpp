// Window tests drive the real windows on Qt's offscreen platform.
#include "ui/Estilo.h"
#include "ui/GrelhaAcessivel.h"
#include "ui/Identidade.h"
#include "ui/Traducoes.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ombrix;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows keep settings between runs: the tests keep theirs apart from the user's.
    const QTemporaryDir configuracao;
    qputenv("XDG_CONFIG_HOME", configuracao.path().toLocal8Bit());
    const QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toLocal8Bit());
    QApplication aplicacao(argc, argv);
    AplicarIdentidade(aplicacao);
    InstalarAcessibilidade();
    AplicarEstiloCeu(aplicacao);
    InstalarTraducoes(aplicacao);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
