#include "ui/JanelaSobre.h"

#include "ui/Estilo.h"

#include <QLabel>

TFormSobre::TFormSobre(QWidget* APai) : QDialog(APai) {
    PrepararDialogoFixo(*this, QStringLiteral("FormSobre"), QStringLiteral("OMBRIX | Sobre"), 410,
                        184);
    auto* nome = new QLabel(QStringLiteral("OMBRIX"), this);
    nome->setObjectName(QStringLiteral("LabelOmbrix"));
    nome->setFont(FonteJanelaPixeis(33));
    nome->setGeometry(0, 21, 410, 44);
    nome->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* credito = new QLabel(QStringLiteral("um jogo de Quelmar"), this);
    credito->setObjectName(QStringLiteral("LabelSobre"));
    credito->setFont(FonteJanelaPixeis(23));
    credito->setGeometry(43, 80, 315, 31);
    credito->setAlignment(Qt::AlignCenter);
    BotaoOk(*this, QRect(163, 136, 75, 25), TGlifoOk::Visto);
}
