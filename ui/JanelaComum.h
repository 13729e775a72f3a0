// Small helpers that the main window's two source files share.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <string>

namespace ombrix {

inline const QStringList SimNaoCancelar = {QStringLiteral("Sim"), QStringLiteral("Não"),
                                           QStringLiteral("Cancelar")};

// Milliseconds as seconds with one decimal, in the user's locale.
inline QString Segundos(qint64 AMilissegundos) {
    return QLocale().toString(static_cast<double>(AMilissegundos) / 1000.0, 'f', 1);
}

// A name from a file dialog as the bytes the file system takes.
inline std::string CaminhoSistema(const QString& AFicheiro) {
    return QFile::encodeName(AFicheiro).toStdString();
}

inline QString SoNome(const QString& AFicheiro) {
    return QFileInfo(AFicheiro).fileName();
}

} // namespace ombrix
