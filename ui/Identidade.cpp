#include "ui/Identidade.h"

#include <QApplication>
#include <QIcon>

namespace ombrix {

namespace {
constexpr const char* IdAplicacao = "pt.quelmar.Ombrix";
constexpr int LadosIcone[] = {16, 22, 24, 32, 48, 64, 128, 256};
} // namespace

void AplicarIdentidade(QApplication& AAplicacao) {
    // Where the settings are kept: ~/.config/Quelmar/ombrix.conf. The application keeps the
    // program's name, by which screen readers find it.
    QCoreApplication::setOrganizationName(QStringLiteral("Quelmar"));
    QCoreApplication::setApplicationName(QStringLiteral("ombrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OMBRIX_VERSAO));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(IdAplicacao));
    // The installed theme icon wins; the embedded renderings serve a build run in place.
    QIcon embutido;
    for (const int lado : LadosIcone)
        embutido.addFile(QStringLiteral(":/icones/%1.png").arg(lado), QSize(lado, lado));
    AAplicacao.setWindowIcon(QIcon::fromTheme(QString::fromLatin1(IdAplicacao), embutido));
}

} // namespace ombrix
