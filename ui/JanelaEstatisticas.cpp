/*
 * Fills a read-only table with one row for each pair of board size and level, including pairs with
 * nothing solved. The figures are read while the dialog is being built and the statistics object
 * is not kept, so an open window does not follow later results.
 */
#include "ui/JanelaEstatisticas.h"

#include "logic/sistema/Formatar.h"
#include "render/Texto.h"
#include "ui/Estilo.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ombrix {

TFormEstatisticas::TFormEstatisticas(const TEstatisticas& AEstatisticas, QWidget* APai)
    : QDialog(APai) {
    PrepararDialogo(*this, QStringLiteral("FormEstatisticas"),
                    QStringLiteral("OMBRIX | Estatísticas"), true);
    auto* tabela = new QTableWidget(this);
    tabela->setObjectName(QStringLiteral("TabelaEstatisticas"));
    tabela->setAccessibleName(QStringLiteral("Puzzles resolvidos por tamanho e nível"));
    tabela->setColumnCount(5);
    tabela->setHorizontalHeaderLabels(
        {QStringLiteral("Puzzle"), QStringLiteral("Resolvidos"), QStringLiteral("Melhor tempo"),
         QStringLiteral("Tempo mediano"), QStringLiteral("Sem ajuda")});
    tabela->verticalHeader()->hide();
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A negative time stands for no time and shows as a dash; 0 is still a time and goes to
    // TempoRelogio.
    const auto tempo = [](qint64 AMs) {
        return AMs < 0 ? QStringLiteral("—") : QString::fromStdString(TempoRelogio(AMs));
    };
    for (const std::int32_t tamanho : TamanhosTabuleiro)
        for (std::size_t nivel = 0; nivel < NumeroNiveis; ++nivel) {
            const auto dificuldade = static_cast<TOmbrixDificuldade>(nivel);
            const TResumoEstatisticas resumo = AEstatisticas.Resumo(tamanho, dificuldade);
            // The row count before the insertion is the index of the new last row: 0 for the first
            // pair, then 1.
            const int linha = tabela->rowCount();
            tabela->insertRow(linha);
            // The cells follow the order of the header labels. One arg fills both %1 marks, so a
            // size of 10 reads "10x10".
            const QStringList celulas = {
                QStringLiteral("%1x%1 / %2").arg(tamanho).arg(NomeNivel(dificuldade)),
                QString::number(resumo.Resolvidos), tempo(resumo.MelhorMs), tempo(resumo.MedianaMs),
                QString::number(resumo.SemAjuda)};
            // The table takes ownership of each item.
            for (int coluna = 0; coluna < celulas.size(); ++coluna)
                tabela->setItem(linha, coluna, new QTableWidgetItem(celulas[coluna]));
        }
    // Widths are measured from the cells, so this comes after the rows are filled.
    tabela->resizeColumnsToContents();
    tabela->horizontalHeader()->setStretchLastSection(true);
    // The table asks for room for all its rows and columns; the dialog's layout passes that on.
    tabela->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(tabela, 1);
    disposicao->addWidget(BotaoOk(*this, TGlifoOk::Visto), 0, Qt::AlignRight);
    // The size hint counts the table and the button only once both are in the layout.
    resize(DentroDoEcra(sizeHint()));
}

} // namespace ombrix
