// Small helpers that the main window and its command groups share.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <string>
#include <vector>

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

// A command's lines, for the information box.
inline QStringList Linhas(const std::vector<std::string>& ALinhas) {
    QStringList linhas;
    for (const std::string& linha : ALinhas)
        linhas << QString::fromStdString(linha);
    return linhas;
}

// The game's own file, named as Qt names files; empty for none.
inline QString NomeQt(const std::string& ACaminho) {
    return ACaminho.empty() ? QString() : QFile::decodeName(ACaminho.c_str());
}

inline QString SoNome(const QString& AFicheiro) {
    return QFileInfo(AFicheiro).fileName();
}

} // namespace ombrix
