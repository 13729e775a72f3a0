#include "ui/Estilo.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

namespace ombrix {

QString FamiliaJanela() {
    // fontconfig answers a family it lacks with its default face (DejaVu Sans, much wider), so
    // Qt would never reach the next name of a list: ask which families are really installed,
    // once (the grid asks at every paint).
    static const QString escolhida = [] {
        for (const QString& familia :
             {QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans")})
            if (QFontDatabase::hasFamily(familia))
                return familia;
        return QStringLiteral("Sans Serif");
    }();
    return escolhida;
}

QFont FonteJanela(int APontos) {
    QFont fonte(FamiliaJanela());
    fonte.setPointSize(APontos);
    return fonte;
}

QFont FonteJanelaPixeis(int APixeis) {
    QFont fonte = FonteJanela();
    fonte.setPixelSize(APixeis);
    return fonte;
}

QSize DentroDoEcra(const QSize& ATamanho) {
    const QScreen* ecra = QGuiApplication::primaryScreen();
    return ecra ? ATamanho.boundedTo(ecra->availableGeometry().size() * 9 / 10) : ATamanho;
}

// Before AJanela is first shown its frame is unknown: the main window's frame stands in for it.
void ColocarAoLado(QWidget& AJanela, const QWidget& APrincipal) {
    const QScreen* ecra = APrincipal.screen();
    if (!ecra)
        return;
    const QRect livre = ecra->availableGeometry();
    const QRect principal = APrincipal.frameGeometry();
    const QRect interior = APrincipal.geometry();
    const QMargins moldura(interior.left() - principal.left(), interior.top() - principal.top(),
                           principal.right() - interior.right(),
                           principal.bottom() - interior.bottom());
    const QSize tamanho = AJanela.size().grownBy(moldura);
    int x = 0;
    if (principal.right() + tamanho.width() <= livre.right())
        x = principal.right() + 1;
    else if (principal.left() - tamanho.width() >= livre.left())
        x = principal.left() - tamanho.width();
    else if (livre.right() - principal.right() >= principal.left() - livre.left())
        // No room: against the screen's edge on the roomier side, over as little of the main
        // window as can be.
        x = std::max(livre.left(), livre.right() + 1 - tamanho.width());
    else
        x = livre.left();
    const int y = std::clamp(principal.top(), livre.top(),
                             std::max(livre.top(), livre.bottom() + 1 - tamanho.height()));
    AJanela.move(x, y); // a window's position is its frame's
}

bool PaletaEscura(const QPalette& APaleta) {
    return APaleta.color(QPalette::Window).lightness() < 128;
}

void AplicarEstiloCeu(QApplication& AAplicacao) {
    // A desktop with a dark palette keeps it: the sky's light colours would glare there.
    const QPalette doSistema = AAplicacao.palette();
    AAplicacao.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AAplicacao.setFont(FonteJanela());
    if (PaletaEscura(doSistema)) {
        AAplicacao.setPalette(doSistema);
        return;
    }
    QPalette paleta = AAplicacao.style()->standardPalette();
    paleta.setColor(QPalette::Window, QColor(226, 238, 250));
    paleta.setColor(QPalette::Button, QColor(236, 244, 252));
    paleta.setColor(QPalette::Highlight, QColor(51, 133, 214));
    paleta.setColor(QPalette::Base, Qt::white);
    AAplicacao.setPalette(paleta);
}

void PrepararDialogo(QDialog& ADialogo, const QString& ANome, const QString& ATitulo,
                     bool ARedimensionavel) {
    ADialogo.setObjectName(ANome);
    ADialogo.setWindowTitle(ATitulo);
    ADialogo.setFont(FonteJanela());
    if (!ARedimensionavel)
        ADialogo.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    else
        ADialogo.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QPushButton* BotaoOk(QDialog& ADialogo, TGlifoOk AGlifo) {
    auto* ok = new QPushButton(QStringLiteral("OK"), &ADialogo);
    ok->setObjectName(QStringLiteral("BitBtnOK"));
    if (AGlifo == TGlifoOk::Visto)
        ok->setIcon(ADialogo.style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setMinimumWidth(75);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &ADialogo, &QDialog::accept);
    return ok;
}

} // namespace ombrix
