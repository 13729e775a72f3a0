// The files the program keeps for the user in its data folder: the game in progress and the
// statistics.
#pragma once

#include <QStandardPaths>
#include <QString>

namespace ombrix {

inline QString PastaDados() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

inline QString FicheiroJogoEmCurso() {
    return PastaDados() + QStringLiteral("/jogo-em-curso.obx");
}

inline QString FicheiroEstatisticas() {
    return PastaDados() + QStringLiteral("/estatisticas.txt");
}

} // namespace ombrix
