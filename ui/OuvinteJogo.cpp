#include "ui/OuvinteJogo.h"

#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "render/Texto.h"
#include "ui/Anunciador.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/JanelaPrincipal.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ombrix {

TOuvinteJogo::TOuvinteJogo(TFormMain& AJanela) : QObject(&AJanela), FJanela(AJanela) {
    FLabelRelogio = new QLabel(&FJanela);
    FLabelRelogio->setObjectName(QStringLiteral("LabelRelogio"));
    FTemporizadorRelogio = new QTimer(this);
    FTemporizadorRelogio->setInterval(250);
    connect(FTemporizadorRelogio, &QTimer::timeout, this, &TOuvinteJogo::ActualizarRelogio);
    FTemporizadorRelogio->start();
    FTemporizadorEmCurso = new QTimer(this);
    FTemporizadorEmCurso->setSingleShot(true);
    FTemporizadorEmCurso->setInterval(400);
    connect(FTemporizadorEmCurso, &QTimer::timeout, this, &TOuvinteJogo::GuardarEmCurso);

    TOuvintesJogo ouvintes;
    // The grid repaints, and tells a screen reader of the cells whose names changed.
    ouvintes.Celulas = [this](const std::vector<std::int32_t>&) { FJanela.Grelha()->Actualizar(); };
    ouvintes.Modificado = [this](bool) { FJanela.ActualizarIdentificacao(); };
    // Shown after the move's own lines, as the last word.
    ouvintes.Resolvido = [this](const TResolucao& AResolucao) { FParabensPorDar = AResolucao; };
    ouvintes.Relogio = [this](bool) { MostrarRelogio(); };
    FJanela.Jogo().DefinirOuvintes(std::move(ouvintes));
}

void TOuvinteJogo::DepoisDeJogar() {
    FJanela.ActualizarIdentificacao();
    if (FJanela.Jogo().Board() && FJanela.Jogo().Estado() != gsSolved)
        FTemporizadorEmCurso->start();
    if (std::optional<TResolucao> resolucao = std::exchange(FParabensPorDar, std::nullopt)) {
        Parabens(*resolucao);
        return;
    }
    // A reader hears when a rule is first broken, not every move after it.
    if (FJanela.Definicoes().Inteiro(dfErrosAoJogar)) {
        const std::vector<bool> conflitos = FJanela.Jogo().Conflitos();
        const bool ha = std::find(conflitos.begin(), conflitos.end(), true) != conflitos.end();
        if (ha && !FHaviaConflitos)
            FJanela.Anunciador().Anunciar(
                QStringLiteral("Atenção: há células que quebram uma regra."));
        FHaviaConflitos = ha;
    }
}

void TOuvinteJogo::Recomecar() {
    FHaviaConflitos = false;
    FParabensPorDar.reset();
    ActualizarRelogio();
    if (FJanela.Jogo().Board() && FJanela.Jogo().Estado() != gsSolved)
        FTemporizadorEmCurso->start();
}

void TOuvinteJogo::Parabens(const TResolucao& AResolucao) {
    ActualizarRelogio();
    const QString parabens = QStringLiteral("Parabéns! Puzzle resolvido correctamente.");
    const QString resumo =
        QStringLiteral("Tempo: %1. %2.")
            .arg(QString::fromStdString(TempoRelogio(AResolucao.Milissegundos)))
            .arg(QString::fromStdString(Contagem(AResolucao.Dicas, "dica usada", "dicas usadas")));
    QStringList linhas{parabens, resumo};
    for (const std::string& aviso : AResolucao.Avisos)
        linhas << QString::fromStdString(aviso);
    // The box that follows is what a screen reader says, whole: announced as well, the lines
    // would be heard twice, or cut off by the box.
    FJanela.MostrarNaInformacao(linhas);
    FTemporizadorEmCurso->stop();
    FJanela.Dialogos().Informar(linhas.join(QLatin1Char('\n')));
}

void TOuvinteJogo::ActualizarRelogio() {
    // The player can play while the window is shown, not minimised, with no question open.
    FJanela.Jogo().DefinirPodeJogar(FJanela.isVisible() && !FJanela.isMinimized() &&
                                    !QApplication::activeModalWidget());
    MostrarRelogio();
}

void TOuvinteJogo::MostrarRelogio() {
    FLabelRelogio->setVisible(FJanela.Definicoes().Inteiro(dfRelogio) != 0);
    const QString tempo = QString::fromStdString(TempoRelogio(FJanela.Jogo().TempoJogado()));
    if (tempo == FLabelRelogio->text())
        return;
    FLabelRelogio->setText(tempo);
    // The name is what a screen reader says of the label: the time with it.
    FLabelRelogio->setAccessibleName(QStringLiteral("Tempo de jogo: ") + tempo);
}

void TOuvinteJogo::GuardarEmCurso() {
    FTemporizadorEmCurso->stop();
    // Never in the way of play: a failure is said once, and the game goes on.
    try {
        FJanela.Jogo().GuardarEmCurso();
    } catch (const std::exception& e) {
        if (std::exchange(FEmCursoFalhou, true))
            return;
        FJanela.Relatar(
            {QStringLiteral("Não foi possível guardar o jogo em curso na pasta de dados."),
             QString::fromStdString(MensagemDeErro(e))});
    }
}

} // namespace ombrix
