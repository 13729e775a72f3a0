// Settings kept between runs: read through their declared ranges, written only when changed,
// and a damaged file never keeps the program from starting.
#include "JanelaTeste.h"

#include "ui/Definicoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

using namespace ombrix;

namespace {

using Definicoes = JanelaTeste;

// The zoom: -6 to 10, 0 by default, so that each bound reads back as itself, not the default.
TEST(DefinicoesLidas, OnlyAWholeNumberInRangeCounts) {
    // A value outside the range falls back to the default instead of being pulled to the nearest
    // bound: 11 reads as 0, not 10, and -7 as 0, not -6. Text that is no whole number, such as
    // "2.5" or an empty string, ends the same way.
    struct Caso {
        const char* Escrito; // nullptr: absent
        std::int32_t Lido;
    } const casos[] = {
        {nullptr, 0}, {"7", 7}, {"-6", -6}, {"10", 10}, {"11", 0},
        {"-7", 0},    {"x", 0}, {"2.5", 0}, {"", 0},
    };
    QTemporaryDir pasta;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Escrito ? caso.Escrito : "(absent)");
        const QString ficheiro = pasta.filePath(QStringLiteral("ombrix.conf"));
        // The path is the same for every case, so each one starts with no file and the absent case
        // really has no key.
        QFile::remove(ficheiro);
        if (caso.Escrito) {
            // QSettings writes pending changes when it is destroyed. Living only inside this
            // block, it has the value on disk before TDefinicoes opens the file.
            QSettings escrita(ficheiro, QSettings::IniFormat);
            escrita.setValue(QString::fromLatin1(Definicao(dfZoom).Chave),
                             QString::fromLatin1(caso.Escrito));
        }
        const TDefinicoes definicoes(std::make_unique<QSettings>(ficheiro, QSettings::IniFormat));
        EXPECT_EQ(definicoes.Inteiro(dfZoom), caso.Lido);
    }
}

TEST(DefinicoesLidas, AValueIsWrittenOnlyWhenItChanges) {
    QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(QStringLiteral("ombrix.conf"));
    {
        // The block ends before the file is inspected, so that whatever this object would write on
        // destruction is already there. Setting a default, or an empty title, over an absent key
        // counts as no change and must leave no key behind.
        TDefinicoes definicoes(std::make_unique<QSettings>(ficheiro, QSettings::IniFormat));
        definicoes.DefinirInteiro(dfNivel, Definicao(dfNivel).Padrao);
        definicoes.DefinirTexto(dfTituloLote, QString());
    }
    EXPECT_TRUE(QSettings(ficheiro, QSettings::IniFormat).allKeys().isEmpty());
    {
        TDefinicoes definicoes(std::make_unique<QSettings>(ficheiro, QSettings::IniFormat));
        definicoes.DefinirInteiro(dfNivel, odMuitoDificil);
    }
    // The exact list is compared, so a default written along with the changed level would fail
    // here too.
    EXPECT_EQ(QSettings(ficheiro, QSettings::IniFormat).allKeys(),
              QStringList{QString::fromLatin1(Definicao(dfNivel).Chave)});
}

TEST_F(Definicoes, TheChoicesSurviveARestart) {
    // The dialog's answer is queued before the click that opens it.
    Dialogos->Modais.push_back([](QDialog& ADialogo) {
        // Buttons are picked by their position in the group. For the two level groups the enum
        // value is the index, so the order of those buttons has to follow TOmbrixDificuldade.
        ADialogo.findChild<QGroupBox*>(QStringLiteral("RadioGroupTamanho"))
            ->findChildren<QRadioButton*>()[2]
            ->setChecked(true); // 12 x 12
        ADialogo.findChild<QGroupBox*>(QStringLiteral("RadioGroupNivel"))
            ->findChildren<QRadioButton*>()[odDificil]
            ->setChecked(true);
        ADialogo.findChild<QGroupBox*>(QStringLiteral("RadioGroupDificuldadeLote"))
            ->findChildren<QRadioButton*>()[odFacil]
            ->setChecked(true);
        ADialogo.findChild<QSpinBox*>(QStringLiteral("SpinEditQuantidadeLote"))->setValue(7);
        ADialogo.findChild<QLineEdit*>(QStringLiteral("EditTitulo"))
            ->setText(QStringLiteral("Férias"));
        return QDialog::Accepted;
    });
    Clicar("BitBtnConfigurar");
    ASSERT_EQ(Form->Jogo().Board()->Size(), 12);
    // Resized just before closing, so the size the second window restores can only have come from
    // this one.
    Form->resize(700, 520);
    Form->close();

    // The next start: the kept size and level, the window's size, the batch options.
    auto segunda = std::make_unique<TFormMain>();
    // The label and the board are read only after the window's background work has ended.
    segunda->Trabalho().Esperar();
    EXPECT_EQ(segunda->findChild<QLabel*>(QStringLiteral("LabelTamanhoConfigurado"))->text(),
              QStringLiteral("Seleccionado: 12x12 / Difícil"));
    EXPECT_EQ(segunda->Jogo().Board()->Size(), 12);
    EXPECT_EQ(segunda->size(), QSize(700, 520));
    TFormConfiguracao dialogo;
    // The variables checked below start with values other than the expected ones, so a dialog that
    // filled in nothing could not pass.
    int tamanho = -1;
    TModoDificuldadeLote modo = mdlProgressivo;
    TOmbrixDificuldade nivel = odMedio;
    int quantidade = 0;
    QString titulo;
    // The window is given this dialog to show, which lets the scripted answer below call its
    // methods directly.
    segunda->Janelas().DefinirJanelas(nullptr, &dialogo, nullptr);
    auto dialogos = std::make_unique<TDialogosRoteiro>();
    // Runs while the dialog is open, after the window has filled it with the kept options. It only
    // reads them, and the rejection means that nothing is applied.
    dialogos->Modais.push_back([&](QDialog&) {
        dialogo.CarregarConfiguracaoLote(tamanho, modo, nivel, quantidade, titulo);
        return QDialog::Rejected;
    });
    segunda->DefinirDialogos(std::move(dialogos));
    segunda->Jogadas().Configurar();
    EXPECT_EQ(modo, mdlFixa);
    EXPECT_EQ(nivel, odFacil);
    EXPECT_EQ(quantidade, 7);
    EXPECT_EQ(titulo, QStringLiteral("Férias"));
}

TEST(DefinicoesLidas, ADamagedFileGivesTheDefaultsOfWhatItCannotGive) {
    // The default QSettings file is the one a TFormMain built without settings of its own reads.
    // Its folder may not exist yet, so it is created first.
    const QString ficheiro = QSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ficheiro).path()));
    // Bytes that are no settings file at all, a NUL among them.
    static constexpr char Lixo[] = "\xff\xfe[[[\x00\x01=\n=\n[novo-puzzle\ntamanho";
    // Conteudo is a QByteArray with an explicit length for the garbage: the NUL inside stays part
    // of the data, and only the literal's own terminator is dropped by the - 1.
    struct Caso {
        const char* Nome;
        QByteArray Conteudo;
        // The stored tamanho is a position among the sizes, not a side. 0 gives 7x7, while 9 is
        // out of range and falls back to the default, which happens to be 9x9. In "half right" the
        // good size survives beside the bad level.
        const char* Etiqueta;
    } const casos[] = {
        {"garbage", QByteArray(Lixo, sizeof Lixo - 1), "Seleccionado: 9x9 / Médio"},
        {"out of range", "[novo-puzzle]\ntamanho=9\nnivel=-1\n", "Seleccionado: 9x9 / Médio"},
        {"half right", "[novo-puzzle]\ntamanho=0\nnivel=7\n", "Seleccionado: 7x7 / Médio"},
        {"geometry", "[janela]\ngeometria=@ByteArray(nonsense)\n", "Seleccionado: 9x9 / Médio"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QFile escrita(ficheiro);
        // WriteOnly truncates, so nothing of the previous case is left in the file.
        ASSERT_TRUE(escrita.open(QIODevice::WriteOnly));
        escrita.write(caso.Conteudo);
        escrita.close();
        const TFormMain janela;
        janela.Trabalho().Esperar();
        EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("LabelTamanhoConfigurado"))->text(),
                  QString::fromUtf8(caso.Etiqueta));
        EXPECT_NE(janela.Jogo().Board(), nullptr);
    }
    // This file is shared by whatever uses the default settings, so the last damaged content must
    // not outlive the test.
    QFile::remove(ficheiro);
}

// A settings file that is no file of settings is never opened: a FIFO would block the start for
// good, a huge file would take minutes and gigabytes. The window starts at once with the defaults,
// says why, and leaves the thing there as it was; a link is replaced, never written through.
TEST(DefinicoesLidas, AFileThatIsNoSettingsFileIsLeftAloneAndSaid) {
    QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(QStringLiteral("ombrix.conf"));
    const QString alheio = pasta.filePath(QStringLiteral("carta.txt"));
    struct Caso {
        const char* Nome;
        // The ASSERT macros need a function returning void. One that fails here leaves only this
        // function, and the loop goes on.
        std::function<void()> Preparar;
        std::function<bool()> Intacto;
        const char* Motivo; // in the warning; nullptr: none
    };
    const Caso casos[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(ficheiro).constData(), 0600), 0); },
         [&] { return QFileInfo(ficheiro).isFile() == false && QFileInfo::exists(ficheiro); },
         "não é um ficheiro comum"},
        {"directory", [&] { ASSERT_TRUE(QDir().mkpath(ficheiro)); },
         [&] { return QFileInfo(ficheiro).isDir(); }, "é uma pasta"},
        {"1 GB sparse",
         [&] {
             // Growing an empty file by resize gives it the size without writing the data, so the
             // case stays quick.
             QFile f(ficheiro);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(1024LL * 1024 * 1024));
         },
         [&] { return QFileInfo(ficheiro).size() == 1024LL * 1024 * 1024; },
         "o ficheiro é demasiado grande (mais de 1 MiB)"},
        {"link to another file",
         [&] {
             // The target is a well-formed settings file with a level of its own. Its level must
             // still not be the one read, as the check of dfNivel against the default shows.
             QFile f(alheio);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[novo-puzzle]\nnivel=3\n");
             f.close();
             ASSERT_TRUE(QFile::link(alheio, ficheiro));
         },
         [&] {
             // Two things are checked: the target kept its content, and the settings path is no
             // longer a link.
             QFile f(alheio);
             return f.open(QIODevice::ReadOnly) && f.readAll() == "[novo-puzzle]\nnivel=3\n" &&
                    !QFileInfo(ficheiro).isSymLink();
         },
         "eram uma ligação simbólica"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        caso.Preparar();
        {
            // Destroyed before Intacto runs, so a write made on destruction would be noticed as
            // well.
            TDefinicoes definicoes(ficheiro);
            EXPECT_NE(definicoes.Aviso().indexOf(QString::fromUtf8(caso.Motivo)), -1)
                << definicoes.Aviso().toStdString();
            EXPECT_EQ(definicoes.Inteiro(dfNivel), Definicao(dfNivel).Padrao);
            definicoes.DefinirInteiro(dfNivel, odFacil);
            EXPECT_EQ(definicoes.Inteiro(dfNivel), odFacil); // kept for the run
        }
        EXPECT_TRUE(caso.Intacto());
        // Removing a file deals with the FIFO, the large file and a link, but not with a
        // directory, which the next line clears. The path must be free for the next case.
        QFile::remove(ficheiro);
        QDir(ficheiro).removeRecursively();
        QFile::remove(alheio);
    }

    // The window says it among the start's messages.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ficheiro).constData(), 0600), 0);
    TFormMain janela(std::make_unique<TDefinicoes>(ficheiro));
    janela.Trabalho().Esperar();
    EXPECT_TRUE(janela.findChild<QPlainTextEdit*>(QStringLiteral("MemoInformacao"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("As definições \"%1\" não foram lidas (não é um "
                                               "ficheiro comum)")
                                    .arg(ficheiro)));
}

} // namespace
