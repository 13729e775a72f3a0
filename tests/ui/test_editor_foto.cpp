// A picture of a puzzle in the real window: opened with "Abrir", pasted with Ctrl+V or dropped on
// the window, it opens in the editor beside the numbers read, the unsure cells marked; the window's
// game stays until "Jogar".
#include "FotoSintetica.h"
#include "JanelaTeste.h"
#include "ui/EditorPuzzle.h"
#include "ui/ImagemPuzzle.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QUrl>

using namespace ombrix;

namespace {

class EditorFoto : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        TOmbrixGerador gerador;
        TOmbrixResultadoGeracao resultado;
        Puzzle = gerador.Gerar(9, 12, resultado);
        ASSERT_TRUE(Puzzle);
    }
    // The picture of the puzzle, the number of cell AMancha (row-major) blotted out unless -1.
    std::string Imagem(std::int32_t AMancha) const {
        TEstiloFoto estilo;
        estilo.Texto = true;
        estilo.Rotacao = 2;
        estilo.Mancha = AMancha;
        return DesenharFoto(*Puzzle, estilo);
    }
    QString Gravar(const char* ANome, const std::string& ABytes) const {
        QFile ficheiro(Caminho(ANome));
        EXPECT_TRUE(ficheiro.open(QIODevice::WriteOnly));
        ficheiro.write(ABytes.data(), static_cast<qint64>(ABytes.size()));
        return ficheiro.fileName();
    }
    // The editor shows the puzzle's numbers, unsure only where AMancha was.
    void EsperarNoEditor(std::int32_t AMancha) const {
        TFormEditor* editor = Form->Imagens().Editor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
        TGrelhaEditor* grelha = editor->Grelha();
        ASSERT_EQ(grelha->Tamanho(), 9);
        for (int i = 0; i < 81; ++i) {
            EXPECT_EQ(grelha->Insegura(i / 9, i % 9), i == AMancha) << i;
            if (i != AMancha) {
                EXPECT_EQ(grelha->Valor(i / 9, i % 9), Puzzle->Celulas()[i].Value) << i;
            }
        }
        EXPECT_TRUE(editor->findChild<QWidget*>(QStringLiteral("VistaFoto"))->isVisible());
    }

    std::unique_ptr<TOmbrixBoard> Puzzle;
};

TEST_F(EditorFoto, AnOpenedPictureShowsItsNumbersAndUnsureCellsInTheEditor) {
    const TOmbrixBoard* antes = Form->Jogo().Board();
    Dialogos->Ficheiros = {Gravar("foto.jpeg.ficheiro", Imagem(40))};
    Clicar("BitBtnAbrir");
    EXPECT_TRUE(Dialogos->FicheirosPedidos.back().Filtro.contains(
        QStringLiteral("Imagens (*.png *.jpg *.jpeg)")));
    ASSERT_NO_FATAL_FAILURE(EsperarNoEditor(40));
    EXPECT_EQ(Memo().toStdString(), "Imagem lida: foto.jpeg.ficheiro (9x9).\nCasas de leitura "
                                    "insegura (a confirmar no editor, a laranja): 1.");
    EXPECT_EQ(Form->Jogo().Board(), antes) << "a picture is no game until it is played";

    // The author types the number over the unsure cell: then it is a puzzle of one solution.
    TFormEditor* editor = Form->Imagens().Editor();
    editor->Grelha()->setCurrentCell(4, 4);
    QTest::keyClicks(editor->Grelha(), QString::number(Puzzle->GetValue(4, 4)));
    EXPECT_FALSE(editor->Grelha()->Insegura(4, 4));
    for (int i = 0; i < 3000 && editor->ContagemEmCurso(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(editor->TextoSolucoes().startsWith(QStringLiteral("Soluções: uma.")))
        << editor->TextoSolucoes().toStdString();
}

TEST_F(EditorFoto, APastedOrDroppedPictureOpensInTheEditor) {
    const std::string bytes = Imagem(-1);
    QGuiApplication::clipboard()->setImage(QImage::fromData(
        reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())));
    QTest::keySequence(Form.get(), QKeySequence(QStringLiteral("Ctrl+V")));
    Esperar();
    ASSERT_NO_FATAL_FAILURE(EsperarNoEditor(-1));
    EXPECT_EQ(Memo().toStdString(), "Imagem lida: colada (9x9).");
    Form->Imagens().Editor()->close();

    auto dados = std::make_unique<QMimeData>();
    dados->setUrls({QUrl::fromLocalFile(Gravar("largada.png", bytes))});
    QDragEnterEvent entrada(QPoint(10, 10), Qt::CopyAction, dados.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(Form.get(), &entrada);
    EXPECT_TRUE(entrada.isAccepted());
    QDropEvent largada(QPointF(10, 10), Qt::CopyAction, dados.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(Form.get(), &largada);
    Esperar();
    ASSERT_NO_FATAL_FAILURE(EsperarNoEditor(-1));
    EXPECT_EQ(Memo().toStdString(), "Imagem lida: largada.png (9x9).");

    // A text file dragged is not taken.
    auto texto = std::make_unique<QMimeData>();
    texto->setUrls({QUrl::fromLocalFile(Gravar("grelha.txt", "1 2\n2 1\n"))});
    QDragEnterEvent recusada(QPoint(10, 10), Qt::CopyAction, texto.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(Form.get(), &recusada);
    EXPECT_FALSE(recusada.isAccepted());
}

// Numbers read surely that make no puzzle: the reading is said to be in doubt, and its least sure
// cells are left to check in the editor.
TEST_F(EditorFoto, APictureReadSurelyWithoutAPuzzleOpensItsDoubtfulCells) {
    TOmbrixBoard latino(5); // all white is a solution, and so are others
    for (std::int32_t r = 0; r < 5; ++r)
        for (std::int32_t c = 0; c < 5; ++c)
            latino.SetValue(r, c, (r + c) % 5 + 1);
    Dialogos->Ficheiros = {Gravar("latino.png", DesenharFoto(latino, TEstiloFoto()))};
    Clicar("BitBtnAbrir");
    Esperar();
    const QStringList linhas = Memo().split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 3) << Memo().toStdString();
    EXPECT_EQ(linhas[1],
              QStringLiteral("Casas de leitura insegura (a confirmar no editor, a laranja): 5."));
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral(
        "Os números lidos na imagem têm mais de uma solução: a leitura pode estar errada.")));
    TGrelhaEditor* grelha = Form->Imagens().Editor()->Grelha();
    int inseguras = 0;
    for (int i = 0; i < 25; ++i)
        inseguras += grelha->Insegura(i / 5, i % 5) ? 1 : 0;
    EXPECT_EQ(inseguras, 5);
}

// A phone stores its picture as the sensor saw it, with a tag saying how to turn it: the editor
// shows it turned as the tag says, upright as it was read, the grid's outline on the grid.
TEST_F(EditorFoto, APictureIsShownTheWayItsOrientationTagSays) {
    const std::string png = Imagem(-1);
    const QImage direita =
        QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()));
    // Stored turned a quarter clockwise, tagged 8: turn it a quarter back to see it.
    QByteArray jpeg;
    QBuffer saida(&jpeg);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
    ASSERT_TRUE(direita.transformed(QTransform().rotate(90)).save(&saida, "JPEG", 95));
    const QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08"               // the TIFF header, big-endian
                          "\0\x01\x01\x12\0\x03\0\0\0\x01\0\x08\0\0" // orientation 8
                          "\0\0\0\0",
                          6 + 8 + 2 + 12 + 4);
    QByteArray segmento("\xff\xe1", 2);
    segmento.append(static_cast<char>((exif.size() + 2) >> 8));
    segmento.append(static_cast<char>((exif.size() + 2) & 0xff));
    jpeg.insert(2, segmento + exif); // after the start of image

    const TImagemLida lida = LerImagem(jpeg.toStdString());
    ASSERT_TRUE(lida.Motivo.empty()) << lida.Motivo;
    EXPECT_EQ(lida.Foto.Imagem.size(), direita.size());
    ASSERT_EQ(lida.Tamanho, 9);
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(lida.Valores[static_cast<std::size_t>(i)], Puzzle->Celulas()[i].Value) << i;
    // The top left corner lies in the picture's top left quarter, as the picture is shown.
    EXPECT_LT(lida.Foto.Cantos[0].x(), direita.width() / 2);
    EXPECT_LT(lida.Foto.Cantos[0].y(), direita.height() / 2);
}

} // namespace
