/*
 * Presents the grid widget to assistive technologies as a table of cells. Qt asks the factory for
 * an interface by class name; the table's interface then makes a cell's interface the first time
 * it is wanted and keeps its id under the cell's row-major index. Lookups by point, by focus and
 * by row and column end in the same indexed lookup, so they give the same object for the same
 * cell. Cells store a position and no text, and ask the grid for the rest at every call. A new
 * board drops the kept cells.
 */
#include "ui/GrelhaAcessivel.h"

#include "ui/Anunciador.h"
#include "ui/GrelhaOmbrix.h"

#include <QPointer>

namespace ombrix {

namespace {

// A cell is no QObject, so Qt cannot find or delete its interface through one: TGrelhaAcessivel
// registers it and deletes it by id.
class TCelulaAcessivel : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCelulaAcessivel(TGrelhaOmbrix* AGrelha, int ARow, int ACol)
        : FGrelha(AGrelha), FLinha(ARow), FColuna(ACol) {}

    void* interface_cast(QAccessible::InterfaceType ATipo) override {
        return ATipo == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // A cell outlives a smaller board only as an invalid interface.
    bool isValid() const override {
        // The QPointer turns null when the widget is destroyed. After a change from size 9 to size
        // 5, a cell of row 8 fails the test here.
        return FGrelha && FLinha < FGrelha->Dimensao() && FColuna < FGrelha->Dimensao();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return FGrelha ? FGrelha->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text ATipo) const override {
        if (!isValid() || ATipo != QAccessible::Name)
            return {};
        return FGrelha->DescricaoCelula(FLinha, FColuna);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect local = FGrelha->RectCelula(FLinha, FColuna);
        // The grid answers in its own coordinates and readers expect the screen's; only the corner
        // needs mapping.
        return {FGrelha->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State estado;
        if (!isValid()) {
            estado.invalid = true;
            return estado;
        }
        estado.focusable = true;
        // Keyboard focus belongs to the whole widget, so a cell's focus is worked out, on the same
        // terms as focusChild.
        estado.focused = FGrelha->hasFocus() && FLinha == FGrelha->LinhaActual() &&
                         FColuna == FGrelha->ColunaActual();
        return estado;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FColuna; }
    int rowIndex() const override { return FLinha; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        // Qt caches one interface per object, which lets indexOfChild compare this result with its
        // own address.
        return FGrelha ? QAccessible::queryAccessibleInterface(FGrelha) : nullptr;
    }

private:
    QPointer<TGrelhaOmbrix> FGrelha;
    int FLinha;
    int FColuna;
};

// Qt tries the class name first and then those of its base classes; null lets the search go on.
// The names must carry the namespace, as the meta-object does, and the casts rest on that match.
QAccessibleInterface* Fabrica(const QString& AClasse, QObject* AObjeto) {
    if (AClasse == QLatin1String("ombrix::TGrelhaOmbrix"))
        return new TGrelhaAcessivel(static_cast<TGrelhaOmbrix*>(AObjeto));
    // The main window is a plain widget, which Qt would present as a nameless filler.
    if (AClasse == QLatin1String("ombrix::TFormMain"))
        return JanelaAcessivel(static_cast<QWidget*>(AObjeto));
    return nullptr;
}

} // namespace

void InstalarAcessibilidade() {
    // Must come before the grid's interface is first asked for, since Qt keeps the one it has
    // already made.
    QAccessible::installFactory(Fabrica);
}

TGrelhaAcessivel::TGrelhaAcessivel(TGrelhaOmbrix* AGrelha)
    : QAccessibleWidget(AGrelha, QAccessible::Table) {}

TGrelhaAcessivel::~TGrelhaAcessivel() {
    EsquecerCelulas();
}

TGrelhaOmbrix* TGrelhaAcessivel::Grelha() const {
    return static_cast<TGrelhaOmbrix*>(widget());
}

void TGrelhaAcessivel::EsquecerCelulas() {
    // Deleting by id both unregisters and frees the interface. The ids must then be cleared, or
    // child() would look up dead ones.
    for (const QAccessible::Id id : std::as_const(FCelulas))
        QAccessible::deleteAccessibleInterface(id);
    FCelulas.clear();
}

void* TGrelhaAcessivel::interface_cast(QAccessible::InterfaceType ATipo) {
    if (ATipo == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(ATipo);
}

int TGrelhaAcessivel::rowCount() const {
    return Grelha()->Dimensao();
}

int TGrelhaAcessivel::columnCount() const {
    return Grelha()->Dimensao();
}

int TGrelhaAcessivel::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* TGrelhaAcessivel::child(int AIndice) const {
    const int n = Grelha()->Dimensao();
    if (AIndice < 0 || AIndice >= n * n)
        return nullptr;
    // A kept index holds only for the size it was made at: 10 is row 1, column 1 at size 9, but
    // row 2, column 0 at size 5.
    if (const auto encontrada = FCelulas.constFind(AIndice); encontrada != FCelulas.cend())
        return QAccessible::accessibleInterface(*encontrada);
    auto* celula = new TCelulaAcessivel(Grelha(), AIndice / n, AIndice % n);
    // Registering hands the interface to Qt, which owns it from here on; only the id is kept.
    FCelulas.insert(AIndice, QAccessible::registerAccessibleInterface(celula));
    return celula;
}

QAccessibleInterface* TGrelhaAcessivel::cellAt(int ARow, int ACol) const {
    const int n = Grelha()->Dimensao();
    // The column needs its own check: at size 9, row 0, column 9 would otherwise give index 9, the
    // first cell of row 1.
    if (ARow < 0 || ACol < 0 || ARow >= n || ACol >= n)
        return nullptr;
    return child(ARow * n + ACol);
}

int TGrelhaAcessivel::indexOfChild(const QAccessibleInterface* AFilho) const {
    const QAccessibleTableCellInterface* celula =
        AFilho ? const_cast<QAccessibleInterface*>(AFilho)->tableCellInterface() : nullptr;
    // Cells of another table, cells off the board and interfaces that are no cells have no index
    // here.
    if (!celula || !AFilho->isValid() || celula->table() != this)
        return -1;
    return celula->rowIndex() * Grelha()->Dimensao() + celula->columnIndex();
}

QAccessibleInterface* TGrelhaAcessivel::childAt(int AX, int AY) const {
    int linha = 0;
    int coluna = 0;
    if (!Grelha()->CelulaEm(Grelha()->mapFromGlobal(QPoint(AX, AY)), linha, coluna))
        return nullptr;
    return cellAt(linha, coluna);
}

QAccessibleInterface* TGrelhaAcessivel::focusChild() const {
    if (!Grelha()->hasFocus())
        return nullptr;
    return cellAt(Grelha()->LinhaActual(), Grelha()->ColunaActual());
}

QString TGrelhaAcessivel::columnDescription(int ACol) const {
    return QStringLiteral("coluna %1").arg(ACol + 1);
}

QString TGrelhaAcessivel::rowDescription(int ARow) const {
    return QStringLiteral("linha %1").arg(ARow + 1);
}

// Reached through the reset event that DefinirDimensao sends, when the grid already has its new
// size.
void TGrelhaAcessivel::modelChange(QAccessibleTableModelChangeEvent*) {
    // A new board: every cell is new.
    EsquecerCelulas();
}

} // namespace ombrix
