// The file dialogs' columns of sizes and dates in European Portuguese ("585 bytes",
// "16/12/2026 08:10"), whatever the system's locale.
#pragma once

#include <QIdentityProxyModel>

namespace ombrix {

class TColunasPortuguesas : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& AIndice, int APapel = Qt::DisplayRole) const override;
};

} // namespace ombrix
