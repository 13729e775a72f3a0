/*
 * A captureless lambda takes over Qt's process-wide message handling and prints what it keeps
 * bare, without category or source location.
 */
#include "comandos/AvisosQt.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace ombrix {

void CalarAvisosQt() {
    qInstallMessageHandler([](QtMsgType ATipo, const QMessageLogContext&, const QString& AMsg) {
        if (ATipo == QtCriticalMsg || ATipo == QtFatalMsg)
            std::fprintf(stderr, "%s\n", AMsg.toLocal8Bit().constData());
    });
}

} // namespace ombrix
