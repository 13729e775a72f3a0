// The grid as assistive technologies see it: a table of N × N cells, each named in words
// ("linha 3, coluna 4: 7, preta"), the current cell being the focused one.
#pragma once

#include <QAccessibleWidget>

namespace ombrix {

class TGrelhaOmbrix;

class TGrelhaAcessivel : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TGrelhaAcessivel(TGrelhaOmbrix* AGrelha);
    ~TGrelhaAcessivel() override;

    void* interface_cast(QAccessible::InterfaceType ATipo) override;

    // QAccessibleInterface
    int childCount() const override;
    QAccessibleInterface* child(int AIndice) const override;
    int indexOfChild(const QAccessibleInterface* AFilho) const override;
    QAccessibleInterface* childAt(int AX, int AY) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int ARow, int ACol) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int ACol) const override;
    QString rowDescription(int ARow) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* AEvento) override;

private:
    TGrelhaOmbrix* Grelha() const;
    void EsquecerCelulas();

    // The cells' interfaces by index, made on demand and kept so that their ids stay stable.
    mutable QHash<int, QAccessible::Id> FCelulas;
};

// Makes the grid's and the main window's interfaces; installed once at start-up.
void InstalarAcessibilidade();

} // namespace ombrix
