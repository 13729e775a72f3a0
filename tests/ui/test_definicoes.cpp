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

using namespace ombrix;

namespace {

using Definicoes = JanelaTeste;

TEST(DefinicoesLidas, OnlyAWholeNumberInRangeCounts) {
    struct Caso {
        const char* Escrito; // nullptr: absent
        std::int32_t Lido;
    } const casos[] = {
        {nullptr, 40}, {"17", 17}, {"1", 1},  {"40", 40},   {"0", 40},
        {"41", 40},    {"-3", 40}, {"x", 40}, {"12.5", 40}, {"", 40},
    };
    QTemporaryDir pasta;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Escrito ? caso.Escrito : "(absent)");
        const QString ficheiro = pasta.filePath(QStringLiteral("ombrix.conf"));
        QFile::remove(ficheiro);
        if (caso.Escrito) {
            QSettings escrita(ficheiro, QSettings::IniFormat);
            escrita.setValue(QString::fromLatin1(Definicao(dfQuantidadeLote).Chave),
                             QString::fromLatin1(caso.Escrito));
        }
        const TDefinicoes definicoes(std::make_unique<QSettings>(ficheiro, QSettings::IniFormat));
        EXPECT_EQ(definicoes.Inteiro(dfQuantidadeLote), caso.Lido);
    }
}

TEST(DefinicoesLidas, AValueIsWrittenOnlyWhenItChanges) {
    QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(QStringLiteral("ombrix.conf"));
    {
        TDefinicoes definicoes(std::make_unique<QSettings>(ficheiro, QSettings::IniFormat));
        definicoes.DefinirInteiro(dfNivel, Definicao(dfNivel).Padrao);
        definicoes.DefinirTexto(dfTituloLote, QString());
    }
    EXPECT_TRUE(QSettings(ficheiro, QSettings::IniFormat).allKeys().isEmpty());
    {
        TDefinicoes definicoes(std::make_unique<QSettings>(ficheiro, QSettings::IniFormat));
        definicoes.DefinirInteiro(dfNivel, odMuitoDificil);
    }
    EXPECT_EQ(QSettings(ficheiro, QSettings::IniFormat).allKeys(),
              QStringList{QString::fromLatin1(Definicao(dfNivel).Chave)});
}

TEST_F(Definicoes, TheChoicesSurviveARestart) {
    Dialogos->Modais.push_back([](QDialog& ADialogo) {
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
    Form->resize(700, 520);
    Form->close();

    // The next start: the kept size and level, the window's size, the batch options.
    auto segunda = std::make_unique<TFormMain>();
    segunda->Trabalho().Esperar();
    EXPECT_EQ(segunda->findChild<QLabel*>(QStringLiteral("LabelTamanhoConfigurado"))->text(),
              QStringLiteral("Seleccionado: 12x12 / Difícil"));
    EXPECT_EQ(segunda->Jogo().Board()->Size(), 12);
    EXPECT_EQ(segunda->size(), QSize(700, 520));
    TFormConfiguracao dialogo;
    int tamanho = -1;
    TModoDificuldadeLote modo = mdlProgressivo;
    TOmbrixDificuldade nivel = odMedio;
    int quantidade = 0;
    QString titulo;
    segunda->Janelas().DefinirJanelas(nullptr, &dialogo, nullptr);
    auto dialogos = std::make_unique<TDialogosRoteiro>();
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
    const QString ficheiro = QSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ficheiro).path()));
    // Bytes that are no settings file at all, a NUL among them.
    static constexpr char Lixo[] = "\xff\xfe[[[\x00\x01=\n=\n[novo-puzzle\ntamanho";
    struct Caso {
        const char* Nome;
        QByteArray Conteudo;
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
        ASSERT_TRUE(escrita.open(QIODevice::WriteOnly));
        escrita.write(caso.Conteudo);
        escrita.close();
        const TFormMain janela;
        janela.Trabalho().Esperar();
        EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("LabelTamanhoConfigurado"))->text(),
                  QString::fromUtf8(caso.Etiqueta));
        EXPECT_NE(janela.Jogo().Board(), nullptr);
    }
    QFile::remove(ficheiro);
}

} // namespace
