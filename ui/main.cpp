// Starts Ombrix: the main window (which generates the first puzzle), then the help,
// configuration and about windows, and the event loop. A game file given on the command line
// (what the file manager runs on a double click) is opened once the window is set up.
#include "comandos/AvisosQt.h"
#include "comandos/NomeFicheiro.h"
#include "logic/sistema/Sistema.h"
#include "ui/ComandosFicheiros.h"
#include "ui/DialogoConfiguracao.h"
#include "ui/Ecra.h"
#include "ui/Estilo.h"
#include "ui/GrelhaAcessivel.h"
#include "ui/Identidade.h"
#include "ui/JanelaAjuda.h"
#include "ui/JanelaPrincipal.h"
#include "ui/JanelaSobre.h"
#include "ui/OutrasJanelas.h"
#include "ui/Traducoes.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include <cstdio>
#include <cstring>
#include <string>

namespace ombrix {

namespace {

constexpr const char* Ajuda =
    "Utilização: ombrix [FICHEIRO]\n"
    "Puzzle lógico de sombrear números: pinte células de preto para que nenhum número se repita\n"
    "numa linha ou coluna, sem duas pretas vizinhas e com as brancas todas ligadas.\n"
    "\n"
    "Argumentos:\n"
    "  FICHEIRO        jogo gravado (.obx), ou grelha de números (.txt) com uma só solução,\n"
    "                  a abrir em vez do primeiro puzzle gerado\n"
    "\n"
    "Opções:\n"
    "  -h, --help      mostra esta ajuda e termina\n"
    "  -v, --version   mostra a versão e termina\n"
    "\n"
    "Sem ecrã: xvfb-run ombrix, ou QT_QPA_PLATFORM=offscreen ombrix.\n";

bool Pedido(int argc, char** argv, const char* ACurta, const char* ALonga) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], ACurta) == 0 || std::strcmp(argv[i], ALonga) == 0)
            return true;
    return false;
}

} // namespace

} // namespace ombrix

int main(int argc, char** argv) {
    using namespace ombrix;
    // Help and version need no screen: they answer before the application starts.
    if (Pedido(argc, argv, "-h", "--help")) {
        std::fputs(Ajuda, stdout);
        return 0;
    }
    if (Pedido(argc, argv, "-v", "--version")) {
        std::fputs("ombrix " OMBRIX_VERSAO "\n", stdout);
        return 0;
    }
    if (const std::string motivo = MotivoSemEcra(); !motivo.empty()) {
        std::fputs(motivo.c_str(), stderr);
        return 1;
    }
    IgnorarSinalTamanhoFicheiro();
    CalarAvisosQt();
    QApplication aplicacao(argc, argv);
    AplicarIdentidade(aplicacao);
    InstalarAcessibilidade();
    AplicarEstiloCeu(aplicacao);
    InstalarTraducoes(aplicacao);

    TFormMain formMain;
    TFormAjuda formAjuda(&formMain);
    TFormConfiguracao formConfiguracao(&formMain);
    TFormSobre formSobre(&formMain);
    formMain.Janelas().DefinirJanelas(&formAjuda, &formConfiguracao, &formSobre);

    if (const QScreen* ecra = aplicacao.primaryScreen()) {
        QRect janela = formMain.frameGeometry();
        janela.moveCenter(ecra->availableGeometry().center());
        formMain.move(janela.topLeft());
    }
    formMain.show();
    // QApplication has taken its own options out; the first argument left is the file, whose
    // bytes Qt may not be able to carry.
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() > 1) {
        if (const QString motivo = MotivoNomeIlegivel(QByteArray(argv[1])); !motivo.isEmpty()) {
            std::fprintf(stderr, "ombrix: %s\n", motivo.toUtf8().constData());
            formMain.Ficheiros().RecusarFicheiroIndicado(motivo);
        } else {
            formMain.Ficheiros().AbrirFicheiroIndicado(argumentos[1]);
        }
    }
    return aplicacao.exec();
}
