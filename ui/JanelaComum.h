// Small helpers that the main window's two source files share.
#pragma once

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QStringList>

#include <string>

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

// Shows the wait cursor and disables a button until it goes out of scope, however that happens.
class TEsperaComBotao {
public:
    explicit TEsperaComBotao(QPushButton* ABotao) : FBotao(ABotao) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FBotao->setEnabled(false);
    }
    ~TEsperaComBotao() {
        QApplication::restoreOverrideCursor();
        FBotao->setEnabled(true);
    }
    TEsperaComBotao(const TEsperaComBotao&) = delete;
    TEsperaComBotao& operator=(const TEsperaComBotao&) = delete;

private:
    QPushButton* FBotao;
};
