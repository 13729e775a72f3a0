/*
 * Gives screen readers lines to speak through accessible objects that have no widget behind them.
 * Anunciar sends its signal, then, if a reader is active, registers a notification and raises a
 * show event for it. The status bar object has the latest notification as its one child, and the
 * window's interface adds that bar after its real children. Qt's accessibility cache owns the
 * registered objects; TAnunciador keeps their ids and deletes them at its end.
 */
#include "ui/Anunciador.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ombrix {

namespace {

// The ninth line announced drops the first.
constexpr std::size_t AvisosGuardados = 8;

// An object on the bus only: no widget, no place on screen.
class TObjectoVirtual : public QAccessibleInterface {
public:
    TObjectoVirtual(QWidget* AJanela, QAccessible::Role APapel)
        : FJanela(AJanela), FPapel(APapel) {}

    // The guarded pointer becomes null when the window is destroyed, so an object that a reader
    // still holds reports itself invalid instead of touching a dead widget.
    bool isValid() const override { return !FJanela.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FJanela ? FJanela->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return FPapel; }
    QAccessible::State state() const override {
        QAccessible::State estado;
        estado.invalid = !isValid();
        return estado;
    }

protected:
    QPointer<QWidget> FJanela;

private:
    QAccessible::Role FPapel;
};

class TAvisoAcessivel : public TObjectoVirtual {
public:
    // The bar is held by id, not by pointer: once it is deleted the lookup gives null.
    TAvisoAcessivel(QWidget* AJanela, QAccessible::Id ABarra, QString ATexto)
        : TObjectoVirtual(AJanela, QAccessible::Notification), FBarra(ABarra),
          FTexto(std::move(ATexto)) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::accessibleInterface(FBarra);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text ATipo) const override {
        return ATipo == QAccessible::Name ? FTexto : QString();
    }

private:
    QAccessible::Id FBarra;
    QString FTexto;
};

class TBarraEstadoAcessivel : public TObjectoVirtual {
public:
    // The plain pointer is enough because TAnunciador deletes this object in its own destructor.
    TBarraEstadoAcessivel(QWidget* AJanela, const TAnunciador& AAnunciador)
        : TObjectoVirtual(AJanela, QAccessible::StatusBar), FAnunciador(&AAnunciador) {}

    QAccessibleInterface* parent() const override {
        return FJanela ? QAccessible::queryAccessibleInterface(FJanela) : nullptr;
    }
    QAccessibleInterface* child(int AIndice) const override {
        return AIndice == 0 ? FAnunciador->UltimoAviso() : nullptr;
    }
    int childCount() const override { return FAnunciador->UltimoAviso() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* AFilho) const override {
        // Older notifications still name the bar as parent, but only the latest has an index in
        // it.
        return AFilho && AFilho == FAnunciador->UltimoAviso() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }

private:
    const TAnunciador* FAnunciador;
};

class TJanelaAcessivel : public QAccessibleWidget {
public:
    explicit TJanelaAcessivel(QWidget* AJanela) : QAccessibleWidget(AJanela, QAccessible::Window) {}

    // With 5 real children the bar is child 5 and the count is 6. childCount, child and
    // indexOfChild must agree on this, or a reader walking the tree loses the bar.
    int childCount() const override { return QAccessibleWidget::childCount() + (Barra() ? 1 : 0); }
    QAccessibleInterface* child(int AIndice) const override {
        if (AIndice == QAccessibleWidget::childCount())
            return Barra();
        return QAccessibleWidget::child(AIndice);
    }
    int indexOfChild(const QAccessibleInterface* AFilho) const override {
        if (AFilho && AFilho == Barra())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(AFilho);
    }

private:
    // Looked up at each call, so the interface may be created before the TAnunciador or outlast
    // it; without one the window has just its real children.
    QAccessibleInterface* Barra() const {
        const auto* anunciador =
            widget()->findChild<TAnunciador*>(QString(), Qt::FindDirectChildrenOnly);
        return anunciador ? anunciador->BarraEstado() : nullptr;
    }
};

} // namespace

TAnunciador::TAnunciador(QWidget* AJanela) : QObject(AJanela), FJanela(AJanela) {
    // The bar gets a reference to an object still being built, which is fine as its constructor
    // only stores the address.
    FBarra = QAccessible::registerAccessibleInterface(new TBarraEstadoAcessivel(AJanela, *this));
}

TAnunciador::~TAnunciador() {
    // Notifications go before the bar they name as parent.
    for (const QAccessible::Id id : FAvisos)
        QAccessible::deleteAccessibleInterface(id);
    QAccessible::deleteAccessibleInterface(FBarra);
}

QAccessibleInterface* TAnunciador::BarraEstado() const {
    return QAccessible::accessibleInterface(FBarra);
}

QAccessibleInterface* TAnunciador::UltimoAviso() const {
    return FAvisos.empty() ? nullptr : QAccessible::accessibleInterface(FAvisos.back());
}

void TAnunciador::Anunciar(const QString& ATexto) {
    if (ATexto.isEmpty())
        return;
    emit Anunciado(ATexto);
    // With no reader active nothing is built, and UltimoAviso stays as it was.
    if (!QAccessible::isActive())
        return;
    auto* aviso = new TAvisoAcessivel(FJanela, FBarra, ATexto);
    FAvisos.push_back(QAccessible::registerAccessibleInterface(aviso));
    // Trimmed after the new line is added, so the one removed is never the one about to be shown.
    if (FAvisos.size() > AvisosGuardados) {
        QAccessible::deleteAccessibleInterface(FAvisos.front());
        FAvisos.pop_front();
    }
    // Raised last: a reader may answer by asking the bar for its child, which must already be this
    // line. The event takes the interface itself because object() is null.
    QAccessibleEvent mostrado(aviso, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&mostrado);
}

QAccessibleInterface* JanelaAcessivel(QWidget* AJanela) {
    return new TJanelaAcessivel(AJanela);
}

} // namespace ombrix
