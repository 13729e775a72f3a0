#include "Estilo.h"

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

QFont FonteJanela(int APontos) {
    QFont fonte;
    fonte.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    fonte.setPointSize(APontos);
    return fonte;
}

QFont FonteJanelaPixeis(int APixeis) {
    QFont fonte = FonteJanela();
    fonte.setPixelSize(APixeis);
    return fonte;
}

void AplicarEstiloCeu(QApplication& AAplicacao) {
    AAplicacao.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette paleta = AAplicacao.style()->standardPalette();
    paleta.setColor(QPalette::Window, QColor(226, 238, 250));
    paleta.setColor(QPalette::Button, QColor(236, 244, 252));
    paleta.setColor(QPalette::Highlight, QColor(51, 133, 214));
    paleta.setColor(QPalette::Base, Qt::white);
    AAplicacao.setPalette(paleta);
    AAplicacao.setFont(FonteJanela());
}

void PrepararDialogoFixo(QDialog& ADialogo, const QString& ANome, const QString& ATitulo,
                         int ALargura, int AAltura) {
    ADialogo.setObjectName(ANome);
    ADialogo.setWindowTitle(ATitulo);
    ADialogo.setFont(FonteJanela());
    ADialogo.setFixedSize(ALargura, AAltura);
    ADialogo.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
}

QPushButton* BotaoOk(QDialog& ADialogo, const QRect& AGeometria, TGlifoOk AGlifo) {
    auto* ok = new QPushButton(QStringLiteral("OK"), &ADialogo);
    ok->setObjectName(QStringLiteral("BitBtnOK"));
    if (AGlifo == TGlifoOk::Visto)
        ok->setIcon(ADialogo.style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setGeometry(AGeometria);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &ADialogo, &QDialog::accept);
    return ok;
}
