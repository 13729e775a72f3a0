// The picture decoded in grey, the grid found and straightened, then every cell's digits
// classified and put together into its number; a number is sure only when each of its digits is
// and it lies between 1 and N.
#include "foto/LerFoto.h"

#include "foto/Classificador.h"
#include "foto/Geometria.h"
#include "foto/Glifos.h"
#include "logic/sistema/Formatar.h"

#include <opencv2/imgcodecs.hpp>

#include <algorithm>

namespace ombrix {

namespace {

// A digit whose confidence is below this leaves its cell unsure: on the pictures the reader was
// checked against, made blurrier, darker and saved at JPEG quality 40, every wrong number was
// below 0.77, while in the pictures as they are no right number fell between 0.8 and 0.9.
constexpr float ConfiancaSegura = 0.9f;

TCelulaLida LerCelula(const cv::Mat& ACelula, std::int32_t ATamanho) {
    const std::vector<TGlifo> glifos = GlifosDaCelula(ACelula);
    TCelulaLida celula;
    if (glifos.empty() || glifos.size() > 2)
        return celula;
    celula.Confianca = 1;
    for (const TGlifo& glifo : glifos) {
        const TDigitoLido digito = ClassificarGlifo(glifo);
        // What the network takes for no digit at all (a blot) is shown as nothing, not a guess.
        if (digito.Nenhum)
            return {};
        celula.Valor = celula.Valor * 10 + digito.Digito;
        celula.Confianca = std::min(celula.Confianca, digito.Confianca);
    }
    const bool valido =
        celula.Valor >= 1 && celula.Valor <= ATamanho && (glifos.size() == 1 || celula.Valor >= 10);
    if (!valido)
        celula.Confianca = 0;
    celula.Segura = celula.Confianca >= ConfiancaSegura;
    return celula;
}

} // namespace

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
    static constexpr std::string_view Assinaturas[] = {
        "\x89PNG\r\n\x1a\n", "\xff\xd8\xff", "BM", "II*\0", "MM\0*", "RIFF"};
    return std::any_of(std::begin(Assinaturas), std::end(Assinaturas),
                       [&](std::string_view a) { return ABytes.starts_with(a); });
}

TFotoLida LerFoto(std::string_view ABytes) {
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
    const auto grelha = EncontrarGrelha(cinza, TamanhoMinimoFoto, TamanhoMaximoFoto);
    if (!grelha) {
        foto.Motivo = Formatar("Não foi encontrada na imagem uma grelha de %d a %d casas de lado.",
                               TamanhoMinimoFoto, TamanhoMaximoFoto);
        return foto;
    }
    foto.Tamanho = grelha->Tamanho;
    for (std::size_t i = 0; i < 4; ++i)
        foto.Cantos[i] = {grelha->Cantos[i].x, grelha->Cantos[i].y};
    for (std::int32_t r = 0; r < foto.Tamanho; ++r)
        for (std::int32_t c = 0; c < foto.Tamanho; ++c)
            foto.Celulas.push_back(LerCelula(CelulaDe(*grelha, r, c), foto.Tamanho));
    return foto;
}

} // namespace ombrix
