#include "ui/Traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace ombrix {

void InstalarTraducoes(QCoreApplication& AAplicacao) {
    // Numbers as the words around them have it: a decimal comma, whatever the user's locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    // Installed last, searched first: ours, then the European catalogue, then the Brazilian one.
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const struct {
        const char* Nome;
        QString Pasta;
    } catalogos[] = {
        {"qtbase_pt_BR", pasta},
        {"qt_pt_PT", pasta},
        {"ombrix_pt_PT", QStringLiteral(":/traducoes")},
    };
    for (const auto& catalogo : catalogos) {
        auto tradutor = std::make_unique<QTranslator>();
        if (!tradutor->load(QString::fromLatin1(catalogo.Nome), catalogo.Pasta))
            continue;
        tradutor->setParent(&AAplicacao); // lives as long as the application
        QCoreApplication::installTranslator(tradutor.release());
    }
}

} // namespace ombrix
