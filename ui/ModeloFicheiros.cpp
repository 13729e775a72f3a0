/*
 * Stands between a QFileSystemModel and its view and rewrites the displayed text of two columns,
 * size and date. Other roles and columns pass through untouched.
 */
#include "ui/ModeloFicheiros.h"

#include <QFileSystemModel>
#include <QLocale>

namespace ombrix {

namespace {

// The columns of QFileSystemModel.
constexpr int ColunaTamanho = 1;
constexpr int ColunaData = 3;

} // namespace

QVariant TColunasPortuguesas::data(const QModelIndex& AIndice, int APapel) const {
    // Null when the source is another kind of model: its own text is then shown as it is.
    const auto* ficheiros = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (APapel != Qt::DisplayRole || !ficheiros ||
        (AIndice.column() != ColunaTamanho && AIndice.column() != ColunaData))
        return QIdentityProxyModel::data(AIndice, APapel);
    const QModelIndex origem = mapToSource(AIndice);
    const QLocale portugues(QLocale::Portuguese, QLocale::Portugal);
    if (AIndice.column() == ColunaData)
        return portugues.toString(ficheiros->lastModified(origem),
                                  QStringLiteral("dd/MM/yyyy HH:mm"));
    // A folder's size cell is left empty.
    if (ficheiros->isDir(origem))
        return QString();
    // Units step by 1024, with one decimal: 1536 bytes are written as 1,5 of the first unit above
    // bytes.
    return portugues.formattedDataSize(ficheiros->size(origem), 1,
                                       QLocale::DataSizeTraditionalFormat);
}

} // namespace ombrix
