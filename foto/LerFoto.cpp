// The picture decoded in grey, the grid found, straightened and turned the right way up, then
// every cell's digits classified and put together into its number; a number is sure only when each
// of its digits is, it lies between 1 and N, and a single digit looks like the picture's others of
// the same digit.
#include "foto/LerFoto.h"

#include "foto/Classificador.h"
#include "foto/Geometria.h"
#include "foto/Glifos.h"
#include "foto/Parecenca.h"
#include "logic/ficheiros/FormatoImagem.h"
#include "logic/sistema/Formatar.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <utility>

namespace ombrix {

namespace {

// A digit whose confidence is below this leaves its cell unsure: on the pictures the reader was
// checked against, made blurrier, darker and saved at JPEG quality 40, every wrong number was
// below 0.77, while in the pictures as they are no right number fell between 0.8 and 0.9.
constexpr float ConfiancaSegura = 0.9f;

// A glyph less like its own digit's glyphs of the picture than half its likeness to another
// digit's leaves its cell unsure. On the pictures the reader was checked against, and on 746 more
// drawn afresh, a right digit never fell below 0.56 (serif 1s, which vary most from cell to cell);
// most of the wrong digits this finds lie between 0.17 and 0.5.
constexpr float ParecencaMinima = 0.5f;

struct TGrelhaLida {
    std::vector<TCelulaLida> Celulas;
    // The digit of each cell that holds only one, read surely, and that cell.
    std::vector<TGlifoLido> Simples;
    std::vector<std::size_t> CelulaDoSimples;
};

TGrelhaLida LerCelulas(const TGrelhaEncontrada& AGrelha) {
    TGrelhaLida lida;
    for (std::int32_t r = 0; r < AGrelha.Tamanho; ++r)
        for (std::int32_t c = 0; c < AGrelha.Tamanho; ++c) {
            const std::vector<TGlifo> glifos = GlifosDaCelula(CelulaDe(AGrelha, r, c));
            std::vector<TDigitoLido> digitos;
            for (const TGlifo& glifo : glifos)
                digitos.push_back(ClassificarGlifo(glifo));
            lida.Celulas.push_back(NumeroDaCelula(digitos, AGrelha.Tamanho));
            if (lida.Celulas.back().Segura && glifos.size() == 1) {
                lida.Simples.push_back({glifos.front(), digitos.front().Digito});
                lida.CelulaDoSimples.push_back(lida.Celulas.size() - 1);
            }
        }
    return lida;
}

// The single digits compared with the picture's others: the ones more like another digit's
// glyphs are made unsure, as unsure as they are unlike their own. Digits of two-digit numbers are
// left out: where two digits run together they are cut apart, and the cut varies.
void ConferirComAGrelha(TGrelhaLida& ALida) {
    const std::vector<float> parecencas = Parecencas(ALida.Simples);
    for (std::size_t i = 0; i < parecencas.size(); ++i)
        if (parecencas[i] < ParecencaMinima) {
            TCelulaLida& celula = ALida.Celulas[ALida.CelulaDoSimples[i]];
            celula.Segura = false;
            celula.Confianca = std::min(celula.Confianca, parecencas[i]);
        }
}

bool TodasSeguras(const std::vector<TCelulaLida>& ACelulas) {
    return std::all_of(ACelulas.begin(), ACelulas.end(),
                       [](const TCelulaLida& ACelula) { return ACelula.Segura; });
}

// How well a way up reads: its sure cells, then its confidence.
std::pair<std::size_t, double> Pontos(const std::vector<TCelulaLida>& ACelulas) {
    std::pair<std::size_t, double> pontos{0, 0.0};
    for (const TCelulaLida& celula : ACelulas) {
        pontos.first += celula.Segura ? 1 : 0;
        pontos.second += celula.Confianca;
    }
    return pontos;
}

} // namespace

TCelulaLida NumeroDaCelula(const std::vector<TDigitoLido>& ADigitos, std::int32_t ATamanho) {
    TCelulaLida celula;
    if (ADigitos.empty() || ADigitos.size() > 2)
        return celula;
    celula.Confianca = 1;
    for (const TDigitoLido& digito : ADigitos) {
        // What the network takes for no digit at all (a blot) is shown as nothing, not a guess.
        if (digito.Nenhum)
            return {};
        celula.Valor = celula.Valor * 10 + digito.Digito;
        celula.Confianca = std::min(celula.Confianca, digito.Confianca);
    }
    const bool valido = celula.Valor >= 1 && celula.Valor <= ATamanho &&
                        (ADigitos.size() == 1 || celula.Valor >= 10);
    if (!valido)
        celula.Confianca = 0;
    celula.Segura = celula.Confianca >= ConfiancaSegura;
    return celula;
}

std::vector<std::int32_t> TFotoLida::Inseguras() const {
    std::vector<std::int32_t> inseguras;
    for (std::size_t i = 0; i < Celulas.size(); ++i)
        if (!Celulas[i].Segura)
            inseguras.push_back(static_cast<std::int32_t>(i));
    return inseguras;
}

std::unique_ptr<TOmbrixBoard> TFotoLida::Numeros() const {
    if (!Lida())
        return nullptr;
    auto board = std::make_unique<TOmbrixBoard>(Tamanho);
    std::vector<std::int32_t> valores;
    for (const TCelulaLida& c : Celulas)
        valores.push_back(c.Valor);
    board->SetValues(valores);
    for (std::int32_t i = 0; i < Tamanho * Tamanho; ++i)
        board->SetStateAt(i, csWhite);
    return board;
}

bool PareceFoto(std::string_view ABytes) {
    return FormatoLegivel(FormatoImagem(ABytes));
}

namespace {

// Why a picture of that size cannot be read, or nothing: too small to hold a grid whose digits
// can be read, or larger than any photograph (a bomb, which would take gigabytes to decode).
std::string MotivoDimensoes(std::uint64_t ALargura, std::uint64_t AAltura) {
    if (ALargura < LadoMinimoFoto || AAltura < LadoMinimoFoto)
        return Formatar("A imagem é pequena de mais para mostrar uma grelha legível (%llu × %llu "
                        "píxeis; são precisos pelo menos %d de cada lado).",
                        static_cast<unsigned long long>(ALargura),
                        static_cast<unsigned long long>(AAltura), LadoMinimoFoto);
    if (ALargura * AAltura > PixeisMaximosFoto)
        return Formatar("A imagem é grande de mais (%llu × %llu píxeis, mais de %llu megapíxeis, "
                        "o que nenhuma fotografia tem).",
                        static_cast<unsigned long long>(ALargura),
                        static_cast<unsigned long long>(AAltura),
                        static_cast<unsigned long long>(PixeisMaximosFoto / 1'000'000));
    return {};
}

TFotoLida LerFotoDecidida(std::string_view ABytes) {
    TFotoLida foto;
    cv::Mat cinza;
    if (!ABytes.empty()) {
        const cv::Mat bytes(1, static_cast<int>(ABytes.size()), CV_8U,
                            const_cast<char*>(ABytes.data()));
        cinza = cv::imdecode(bytes, cv::IMREAD_GRAYSCALE);
    }
    if (cinza.empty()) {
        foto.Motivo = "A imagem não pode ser lida: não é PNG, JPEG nem outro formato conhecido, "
                      "ou está danificada.";
        return foto;
    }
    foto.Largura = cinza.cols;
    foto.Altura = cinza.rows;
    // A format whose header this does not read is measured once decoded.
    if (foto.Motivo = MotivoDimensoes(static_cast<std::uint64_t>(cinza.cols),
                                      static_cast<std::uint64_t>(cinza.rows));
        !foto.Motivo.empty())
        return foto;
    const auto grelha = EncontrarGrelha(cinza, TamanhoMinimoFoto, TamanhoMaximoFoto);
    if (!grelha) {
        foto.Motivo = Formatar("Não foi encontrada na imagem uma grelha de %d a %d casas de lado.",
                               TamanhoMinimoFoto, TamanhoMaximoFoto);
        return foto;
    }
    // A picture turned a quarter or a half with no tag to say so reads unsure, or worse, sure and
    // wrong (a 6 upside down is a 9): of the four ways up, the one with the most sure cells is
    // taken, the surer on a tie, the picture's own way first.
    TGrelhaEncontrada direita = *grelha;
    TGrelhaLida lida = LerCelulas(direita);
    TGrelhaEncontrada virada = *grelha;
    for (int quartos = 1; quartos < 4 && !TodasSeguras(lida.Celulas); ++quartos) {
        virada = VirarUmQuarto(virada);
        TGrelhaLida lidaVirada = LerCelulas(virada);
        if (Pontos(lidaVirada.Celulas) > Pontos(lida.Celulas)) {
            lida = std::move(lidaVirada);
            direita = virada;
        }
    }
    ConferirComAGrelha(lida);
    foto.Tamanho = direita.Tamanho;
    for (std::size_t i = 0; i < 4; ++i)
        foto.Cantos[i] = {direita.Cantos[i].x, direita.Cantos[i].y};
    foto.Celulas = std::move(lida.Celulas);
    return foto;
}

} // namespace

TFotoLida LerFoto(std::string_view ABytes) {
    TFotoLida foto;
    const std::string_view formato = FormatoImagem(ABytes);
    if (!formato.empty() && !FormatoLegivel(formato)) {
        foto.Motivo = Formatar("A imagem é %.*s, um formato que o Ombrix não lê: guarde-a como "
                               "PNG ou JPEG.",
                               static_cast<int>(formato.size()), formato.data());
        return foto;
    }
    // Measured from its header before a pixel is decoded.
    if (const auto dimensoes = DimensoesImagem(ABytes)) {
        foto.Motivo = MotivoDimensoes(dimensoes->Largura, dimensoes->Altura);
        if (!foto.Motivo.empty())
            return foto;
    }
    // The image library's own faults come in English: the player gets a reason of ours.
    try {
        return LerFotoDecidida(ABytes);
    } catch (const cv::Exception&) {
        foto.Motivo = "A imagem não pode ser lida: está danificada ou é de um tipo fora do comum.";
    } catch (const std::bad_alloc&) {
        foto.Motivo = "A imagem não pode ser lida: não há memória para a abrir.";
    }
    return foto;
}

} // namespace ombrix
