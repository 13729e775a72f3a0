// The main window's commands as the player meets them: the menu bar and the side panel's buttons,
// both made from the one table of commands, and what each row does.
#include "ui/JanelaPrincipal.h"

#include "ui/ComandosFicheiros.h"
#include "ui/ComandosImagem.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/JogadasJanela.h"
#include "ui/OutrasJanelas.h"
#include "ui/OuvinteJogo.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace ombrix {

// Makes one action a row, in table order, so FAccoes[i] belongs to ComandosJanela[i]. The menus
// below and CriarPainelLateral index by that, so this must run before the panel is made and before
// Accao is asked for a name.
void TFormMain::CriarComandos() {
    for (const TComandoJanela& c : ComandosJanela) {
        auto* accao = new QAction(QString::fromUtf8(c.Legenda), this);
        accao->setObjectName(QString::fromUtf8(c.Nome));
        accao->setShortcuts(AtalhosDe(c));
        accao->setToolTip(DicaDe(c));
        // Menus show no tooltips: what an item does shows in the status bar as the pointer passes.
        accao->setStatusTip(QString::fromUtf8(c.Dica));
        if (c.Opcao >= 0) {
            // The setting changes first: its command then reads it where it is used.
            const auto chave = static_cast<TChaveDefinicao>(c.Opcao);
            accao->setCheckable(true);
            // Set before the connection below, so loading the stored value does not write it back.
            // Later, a check changed by code stores the setting too but does not run the command,
            // since only toggled fires then, not triggered.
            accao->setChecked(FDefinicoes->Inteiro(chave) != 0);
            connect(accao, &QAction::toggled, this,
                    [this, chave](bool ALigada) { FDefinicoes->DefinirInteiro(chave, ALigada); });
        }
        connect(accao, &QAction::triggered, this, [this, a = c.Accao] { Executar(a); });
        // The keys work wherever the focus is in the window, the menus closed or hidden.
        addAction(accao);
        FAccoes.push_back(accao);
    }
    // Row numbers are sorted, not the actions, which keeps FAccoes in step with the table. Rows
    // with (menu, order) of (1,2), (0,5), (0,1) give 2, 1, 0. The sort is stable, so rows with
    // equal keys keep their table order.
    std::vector<std::size_t> ordem(ComandosJanela.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    std::stable_sort(ordem.begin(), ordem.end(), [](std::size_t a, std::size_t b) {
        const TComandoJanela& x = ComandosJanela[a];
        const TComandoJanela& y = ComandosJanela[b];
        return std::pair(x.Menu, x.OrdemMenu) < std::pair(y.Menu, y.OrdemMenu);
    });
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("BarraMenus"));
    // The array is indexed by a row's Menu value, so the menus must stand here in the order of the
    // mj constants.
    QMenu* menus[] = {barra->addMenu(TituloMenu(mjJogo)), barra->addMenu(TituloMenu(mjFicheiro)),
                      barra->addMenu(TituloMenu(mjOpcoes)), barra->addMenu(TituloMenu(mjAjuda))};
    for (const std::size_t i : ordem) {
        QMenu* menu = menus[ComandosJanela[i].Menu];
        if (ComandosJanela[i].SeparadorAntes)
            menu->addSeparator();
        menu->addAction(FAccoes[i]);
    }
}

// Needs the grid and the actions to exist already. Buttons come out in table order, not in menu
// order, and rows with a negative group get none.
QWidget* TFormMain::CriarPainelLateral() {
    auto* lateral = new QWidget(this);
    lateral->setObjectName(QStringLiteral("PanelLateral"));
    lateral->setFixedWidth(220);
    auto* coluna = new QVBoxLayout(lateral);
    coluna->setContentsMargins(8, 8, 8, 6);
    coluna->setSpacing(3);

    // The Tab key's path is chained one link at a time: the grid, each button in turn, then the
    // information box.
    QWidget* anterior = FGrelha;
    // Starting at 0 leaves no gap above group 0. A gap comes at each change of group, so groups 0,
    // 0, 1, -1, 1, 2 get one before the first 1 and one before the 2; a group's rows must stay
    // together in the table.
    int grupo = 0;
    for (std::size_t i = 0; i < ComandosJanela.size(); ++i) {
        const TComandoJanela& c = ComandosJanela[i];
        if (c.GrupoPainel < 0)
            continue;
        if (c.GrupoPainel != grupo) {
            // The groups stand apart, further when there is room.
            coluna->addSpacing(8);
            coluna->addStretch(1);
            grupo = c.GrupoPainel;
        }
        QAction* accao = FAccoes[i];
        auto* botao = new QPushButton(accao->text(), lateral);
        botao->setObjectName(accao->objectName());
        botao->setToolTip(accao->toolTip());
        botao->setMinimumWidth(150);
        // A click goes through the action, so button, menu item and shortcut end in the same
        // Executar call.
        connect(botao, &QPushButton::clicked, accao, &QAction::trigger);
        // Carries later changes of the action to its button: the caption "Esconder Solução", or a
        // command disabled while work runs. The tooltip is copied once and does not follow.
        connect(accao, &QAction::changed, botao, [botao, accao] {
            botao->setText(accao->text());
            botao->setEnabled(accao->isEnabled());
        });
        coluna->addWidget(botao, 0, Qt::AlignHCenter);
        QWidget::setTabOrder(anterior, botao);
        anterior = botao;
    }
    coluna->addSpacing(8);
    coluna->addStretch(1);

    FLabelTamanho = new QLabel(lateral);
    FLabelTamanho->setObjectName(QStringLiteral("LabelTamanhoConfigurado"));
    FLabelTamanho->setAlignment(Qt::AlignCenter);
    FLabelTamanho->setAccessibleDescription(
        QStringLiteral("Tamanho e nível do próximo puzzle gerado"));
    coluna->addWidget(FLabelTamanho);

    FMemo = new QPlainTextEdit(lateral);
    FMemo->setObjectName(QStringLiteral("MemoInformacao"));
    FMemo->setReadOnly(true);
    // Comes after setReadOnly, which resets these flags to the mouse alone; in the other order the
    // text could not be selected with the keyboard.
    FMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FMemo->setAccessibleName(QStringLiteral("Informação"));
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Three lines at the least; more as the window grows.
    FMemo->setMinimumHeight(FMemo->fontMetrics().lineSpacing() * 3 + 12);
    FMemo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Spare height is shared by stretch: each gap above counts 1 and the box 4, so with four gaps
    // the box gets about half of it.
    coluna->addWidget(FMemo, 4);
    QWidget::setTabOrder(anterior, FMemo);
    return lateral;
}

// Searches by the object name given from the table's Nome, and returns null when no row has it.
// The panel's buttons bear the same names but are not looked at.
QAction* TFormMain::Accao(const char* ANome) const {
    for (QAction* accao : FAccoes)
        if (accao->objectName() == QLatin1String(ANome))
            return accao;
    return nullptr;
}

// Both the menus and the buttons arrive here. There is no default label, so a compiler that warns
// about unhandled enum values can point out a command added without a case.
void TFormMain::Executar(TAccao AAccao) {
    switch (AAccao) {
    case cmGerar:
        return FJogadas->Gerar();
    case cmVerSolucao:
        return FJogadas->VerSolucao();
    case cmVerificar:
        return FJogadas->Verificar();
    case cmDica:
        return FJogadas->Dica();
    case cmLimpar:
        return FJogadas->Limpar();
    case cmDesfazer:
        return FJogadas->Desfazer();
    case cmRefazer:
        return FJogadas->Refazer();
    case cmMarcar:
        return FJogadas->MarcarCelulaActual();
    case cmMarcarPonto:
        return FJogadas->MarcarPonto();
    case cmVoltarAoPonto:
        return FJogadas->VoltarAoPonto();
    case cmPuzzleNumero:
        return FJogadas->PuzzleNumero();
    case cmPuzzleDoDia:
        return FJogadas->PuzzleDoDia();
    case cmConfigurar:
        return FJogadas->Configurar();
    case cmEstatisticas:
        return FJogadas->MostrarEstatisticas();
    case cmOpcao:
        // All option rows can share this case: the toggled handler has already stored the new
        // value, and AplicarOpcoes reads every option afresh without being told which one changed.
        // The listener restarts afterwards, with the new options in force.
        FJogadas->AplicarOpcoes();
        return FOuvinte->Recomecar();
    case cmAumentar:
        return FJogadas->Aumentar();
    case cmDiminuir:
        return FJogadas->Diminuir();
    case cmTamanhoNormal:
        return FJogadas->TamanhoNormal();
    case cmGuardar:
        return FFicheiros->Guardar();
    case cmGuardarComo:
        return FFicheiros->GuardarComo();
    case cmAbrir:
        return FFicheiros->Abrir();
    case cmColar:
        return FFicheiros->Colar();
    case cmExportarPuzzle:
        return FFicheiros->ExportarPuzzle();
    case cmExportarLote:
        return FFicheiros->ExportarLote();
    case cmImprimir:
        return FFicheiros->Imprimir();
    case cmNovoAMao:
        return FImagens->NovoPuzzleAMao();
    case cmExplicar:
        return FJanelas->MostrarExplicacao();
    case cmAjuda:
        return FJanelas->Ajuda();
    case cmSobre:
        return FJanelas->Sobre();
    case cmSair:
        // Leaves through closeEvent, as the window's own close button does, so that handler still
        // has its say.
        close();
        return;
    }
}

} // namespace ombrix
