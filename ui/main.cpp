// Starts Ombrix: the main window (which generates the first puzzle), then the help,
// configuration and about windows, and the event loop.
#include "Estilo.h"
#include "UnitAjuda.h"
#include "UnitConfiguracao.h"
#include "UnitMain.h"
#include "UnitOmbrixSistema.h"
#include "UnitSobre.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("Ombrix precisa de um ecrã, e não há nenhum (DISPLAY e WAYLAND_DISPLAY estão "
                   "vazios).\nSem ecrã: xvfb-run build/ui/ombrix, ou "
                   "QT_QPA_PLATFORM=offscreen build/ui/ombrix.\n",
                   stderr);
        return 1;
    }
    IgnorarSinalTamanhoFicheiro();
    QApplication aplicacao(argc, argv);
    AplicarEstiloCeu(aplicacao);
    // Qt's own texts (file dialogs, edit menus) in Portuguese; the dialogs set the words that
    // differ in European Portuguese themselves.
    QTranslator traducaoQt;
    if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoQt);

    TFormMain formMain;
    TFormAjuda formAjuda(&formMain);
    TFormConfiguracao formConfiguracao(&formMain);
    TFormSobre formSobre(&formMain);
    formMain.DefinirJanelas(&formAjuda, &formConfiguracao, &formSobre);

    if (const QScreen* ecra = aplicacao.primaryScreen()) {
        QRect janela = formMain.frameGeometry();
        janela.moveCenter(ecra->availableGeometry().center());
        formMain.move(janela.topLeft());
    }
    formMain.show();
    return aplicacao.exec();
}
