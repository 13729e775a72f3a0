/*
 * Stacks two centred lines of text over an OK button; each widget is given the dialog as its
 * parent, so Qt deletes them with it.
 */
#include "ui/JanelaSobre.h"

#include "ui/Estilo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ombrix {

TFormSobre::TFormSobre(QWidget* APai) : QDialog(APai) {
    PrepararDialogo(*this, QStringLiteral("FormSobre"), QStringLiteral("OMBRIX | Sobre"));
    auto* nome = new QLabel(QStringLiteral("OMBRIX"), this);
    nome->setObjectName(QStringLiteral("LabelOmbrix"));
    nome->setFont(FonteJanelaPixeis(33));
    nome->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* credito = new QLabel(QStringLiteral("um jogo de Quelmar"), this);
    credito->setObjectName(QStringLiteral("LabelSobre"));
    credito->setFont(FonteJanelaPixeis(23));
    credito->setAlignment(Qt::AlignCenter);
    auto* disposicao = new QVBoxLayout(this);
    // The dialog takes the layout's size hint and the user cannot resize it; a different font or a
    // longer text changes its size without any number here being touched.
    disposicao->setSizeConstraint(QLayout::SetFixedSize);
    disposicao->setContentsMargins(40, 20, 40, 20);
    disposicao->setSpacing(14);
    disposicao->addWidget(nome);
    disposicao->addWidget(credito);
    disposicao->addWidget(BotaoOk(*this, TGlifoOk::Visto), 0, Qt::AlignHCenter);
}

} // namespace ombrix
