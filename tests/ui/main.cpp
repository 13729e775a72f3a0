// Window tests drive the real windows on Qt's offscreen platform.
#include "ui/Estilo.h"
#include "ui/GrelhaAcessivel.h"
#include "ui/Identidade.h"
#include "ui/Traducoes.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    AplicarIdentidade(aplicacao);
    InstalarAcessibilidade();
    AplicarEstiloCeu(aplicacao);
    InstalarTraducoes(aplicacao);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
