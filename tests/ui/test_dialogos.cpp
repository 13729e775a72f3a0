// The file dialogs decide types by name, never by reading a file.
#include "ui/Dialogos.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ombrix;

TEST(TiposFicheiro, NamesTheTypeByTheNameInPortuguese) {
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("jogos.obx")));
    const std::pair<QString, QString> casos[] = {
        {pasta.filePath(QStringLiteral("jogos.obx")), QStringLiteral("Pasta")},
        {pasta.filePath(QStringLiteral("p.obx")), QStringLiteral("Jogo Ombrix")},
        {pasta.filePath(QStringLiteral("LIVRO.PDF")), QStringLiteral("Documento PDF")},
        {pasta.filePath(QStringLiteral("grelha.txt")), QStringLiteral("Documento de texto")},
        {pasta.filePath(QStringLiteral("foto.png")), QStringLiteral("Ficheiro PNG")},
        {pasta.filePath(QStringLiteral("LEIA-ME")), QStringLiteral("Ficheiro")},
    };
    const TTiposFicheiro tipos;
    for (const auto& [caminho, tipo] : casos)
        EXPECT_EQ(tipos.type(QFileInfo(caminho)), tipo) << caminho.toStdString();
}

// Qt's own provider would read the files listed (and block on /proc/kmsg) to guess their types.
TEST(TiposFicheiro, TheFileDialogShowsTheTypesByName) {
    QTemporaryDir pasta;
    ASSERT_EQ(::mkfifo(QFile::encodeName(pasta.filePath(QStringLiteral("fifo.obx"))), 0600), 0);
    QFile jogo(pasta.filePath(QStringLiteral("jogo.obx")));
    ASSERT_TRUE(jogo.open(QIODevice::WriteOnly));
    jogo.close();

    TTiposFicheiro tipos;
    QFileDialog dialogo;
    TDialogoFicheiro pedido{QStringLiteral("Ombrix (*.obx)"), false, QString(), pasta.path()};
    PrepararDialogoFicheiro(dialogo, pedido, tipos);
    auto* modelo = dialogo.findChild<QFileSystemModel*>();
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->iconProvider(), &tipos);
    dialogo.show();
    // The model loads the folder in a thread of its own, after the folders above it.
    const QModelIndex raiz = modelo->index(pasta.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return modelo->rowCount(raiz) > 0; }, 5000));
    QStringList vistos;
    for (int i = 0; i < modelo->rowCount(raiz); ++i) {
        const QModelIndex nome = modelo->index(i, 0, raiz);
        vistos << nome.data().toString() + QStringLiteral(": ") +
                      modelo->index(i, 2, raiz).data().toString();
    }
    EXPECT_EQ(vistos.join(QLatin1Char('|')).toStdString(), "jogo.obx: Jogo Ombrix");
}

// Qt appends the default extension to a name typed without one; opening, it must follow the
// chosen filter and leave alone a name that is a file as typed.
TEST(DialogoFicheiro, AppendsTheChosenFiltersExtensionOnlyToANameThatIsNoFile) {
    QTemporaryDir pasta;
    for (const char* nome : {"grelha", "jogo.obx"}) {
        QFile ficheiro(pasta.filePath(QString::fromUtf8(nome)));
        ASSERT_TRUE(ficheiro.open(QIODevice::WriteOnly));
    }
    TTiposFicheiro tipos;
    QFileDialog dialogo;
    const TDialogoFicheiro pedido{QStringLiteral("Ombrix (*.obx);;Grelha de números (*.txt);;"
                                                 "Todos os ficheiros (*)"),
                                  false, QString(), pasta.path()};
    PrepararDialogoFicheiro(dialogo, pedido, tipos);
    auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* filtros = dialogo.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(nome, nullptr);
    ASSERT_NE(filtros, nullptr);
    struct Caso {
        int Filtro;
        const char* Escrito;
        const char* Extensao;
    };
    for (const Caso& caso : {Caso{0, "jogo", "obx"}, Caso{0, "grelha", ""}, Caso{1, "jogo", "txt"},
                             Caso{1, "grelha", ""}, Caso{2, "jogo", ""}}) {
        filtros->setCurrentIndex(caso.Filtro);
        emit filtros->activated(caso.Filtro); // as a choice of the user's
        nome->setText(QString::fromUtf8(caso.Escrito));
        EXPECT_EQ(dialogo.defaultSuffix().toStdString(), caso.Extensao)
            << caso.Filtro << " " << caso.Escrito;
    }
    EXPECT_EQ(ExtensaoDoFiltro(QStringLiteral("PDF (*.pdf)")), QStringLiteral("pdf"));
    EXPECT_EQ(ExtensaoDoFiltro(QStringLiteral("Imagens (*.png *.jpg)")), QString());
}
