// The .obx puzzle file: an exact writer and a tolerant reader that checks everything that
// carries meaning, in reading order, and reports the first fault.
#include "logic/ficheiros/FicheiroObx.h"
#include "logic/tabuleiro/FraseJogada.h"
#include "logic/tabuleiro/Tabuleiro.h"
#include "logic/tabuleiro/Validador.h"

#include "logic/ficheiros/Codificacao.h"
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"

#include <charconv>
#include <functional>
#include <limits>
#include <vector>

namespace ombrix {

namespace {

constexpr std::string_view BomUtf8 = "\xEF\xBB\xBF";

// ------------------------------------------------------------------ writing

const char* LetraEstado(TCellState AEstado) {
    // Whatever is not csBlack is written as W, csUnset included, and EstadoDeLetra reads W back as
    // csWhite.
    return AEstado == csBlack ? "B" : "W";
}

// Writes the layout LerSeccao expects: the name on its own line, then one line a row with the
// values parted by a space.
void EscreverSeccao(std::string& ATexto, const char* ANome, std::int32_t ATamanho,
                    const std::function<std::string(std::int32_t, std::int32_t)>& AFormatador) {
    ATexto += ANome;
    ATexto += "\r\n";
    for (std::int32_t r = 0; r < ATamanho; ++r) {
        for (std::int32_t c = 0; c < ATamanho; ++c) {
            if (c > 0)
                ATexto += ' ';
            ATexto += AFormatador(r, c);
        }
        ATexto += "\r\n";
    }
}

// Lines end at CR LF, LF or CR; a break at the very end adds no empty line.
std::vector<std::string> PartirLinhas(const std::string& ATexto) {
    // Here inicio is where the current line begins and i is the scan. Two breaks in a row give an
    // empty line, which counts as a line for the reader.
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    std::size_t i = 0;
    while (i < ATexto.size()) {
        if (ATexto[i] == '\r' || ATexto[i] == '\n') {
            linhas.emplace_back(ATexto, inicio, i - inicio);
            // CR LF has to be taken as one break: counted as two, it would put an empty line after
            // each row and LerSeccao would find no values there.
            i += (ATexto[i] == '\r' && i + 1 < ATexto.size() && ATexto[i + 1] == '\n') ? 2 : 1;
            inicio = i;
        } else {
            ++i;
        }
    }
    if (inicio < ATexto.size())
        linhas.emplace_back(ATexto, inicio, std::string::npos);
    return linhas;
}

// ------------------------------------------------------------------ parsing

class TLeitorObx {
public:
    // The lines are copies, so AConteudo need not outlive the constructor.
    explicit TLeitorObx(std::string_view AConteudo) : FLinhas(PartirLinhas(TextoUtf8(AConteudo))) {}

    // Reads the header and then the three sections in the order TextoFicheiroObx writes them. Call
    // it once per reader, because FLinha only moves forward and the finished board is moved out.
    // Any failed check throws.
    std::unique_ptr<TOmbrixBoard> Ler(TOmbrixDificuldade& ADificuldade) {
        const std::string cabecalho = LerLinha();
        const std::int32_t tamanho = LerValorCabecalho(cabecalho, "tamanho");
        const std::int32_t dificuldade = LerValorCabecalho(cabecalho, "dificuldade");
        // The size must be checked before it sizes the board and drives the section loops, and the
        // difficulty before it is cast to the enumeration.
        if (tamanho < TamanhoMinimo || tamanho > TamanhoMaximo)
            Falhar(Formatar("Cabeçalho .obx inválido — tamanho=%d fora do intervalo.", tamanho));
        if (dificuldade < 0 || dificuldade >= static_cast<std::int32_t>(NumeroNiveis))
            Falhar(Formatar("Cabeçalho .obx inválido — dificuldade=%d fora do intervalo.",
                            dificuldade));
        FBoard = std::make_unique<TOmbrixBoard>(tamanho);
        // LerSeccao and LerNumero take their limits from FTamanho, so it is set before the first
        // section.
        FTamanho = tamanho;

        LerSeccao("VALUE", [this](std::int32_t r, std::int32_t c, const std::string& APeca) {
            FBoard->SetValue(r, c, LerNumero(r, c, APeca));
        });
        LerSeccao("STATE", [this](std::int32_t r, std::int32_t c, const std::string& APeca) {
            FBoard->SetState(r, c, EstadoDeLetra(APeca));
        });
        LerSeccao("SOLUTION", [this](std::int32_t r, std::int32_t c, const std::string& APeca) {
            FBoard->SetSolution(r, c, EstadoDeLetra(APeca));
        });

        // The rule check is given a clone whose shading is the solution, so the STATE cells read
        // into FBoard stay as they were.
        const auto solucao = FBoard->Clone();
        for (std::int32_t r = 0; r < tamanho; ++r)
            for (std::int32_t c = 0; c < tamanho; ++c)
                solucao->SetState(r, c, solucao->GetSolution(r, c));
        if (!TabuleiroResolvido(*solucao))
            Falhar("Ficheiro .obx inválido — a solução gravada não cumpre as regras do Ombrix.");

        // Assigned only after the last check, so a failed read leaves the caller's value
        // untouched.
        ADificuldade = static_cast<TOmbrixDificuldade>(dificuldade);
        return std::move(FBoard);
    }

private:
    // Being [[noreturn]], it lets EstadoDeLetra end on a failure without returning a value.
    [[noreturn]] static void Falhar(const std::string& AMensagem) {
        throw EOmbrixFicheiro(AMensagem);
    }

    // Gives the next line without the spaces and control characters at its ends, and fails when
    // the lines run out. The unsigned cast keeps bytes from 0x80 up from counting as blank where
    // char is signed.
    std::string LerLinha() {
        if (FLinha >= FLinhas.size())
            Falhar("Ficheiro .obx truncado — faltam linhas.");
        const std::string& linha = FLinhas[FLinha++];
        auto branco = [](char ch) { return static_cast<unsigned char>(ch) <= 0x20; };
        std::size_t inicio = 0;
        std::size_t fim = linha.size();
        while (inicio < fim && branco(linha[inicio]))
            ++inicio;
        while (fim > inicio && branco(linha[fim - 1]))
            --fim;
        return linha.substr(inicio, fim - inicio);
    }

    static std::int32_t LerValorCabecalho(const std::string& ALinha, const char* AChave) {
        const std::string procura = std::string(AChave) + "=";
        // The key is looked for anywhere in the line, so the order of the keys does not matter:
        // "[OMBRIX tamanho=8 dificuldade=2]" gives 8 and 2.
        const std::size_t posicao = ALinha.find(procura);
        if (posicao == std::string::npos)
            Falhar(Formatar("Cabeçalho .obx inválido — falta \"%s=\".", AChave));
        const std::size_t inicio = posicao + procura.size();
        std::size_t fim = inicio;
        // Only digits are gathered, so "tamanho=-5" stops at once and is reported as an empty
        // value.
        while (fim < ALinha.size() && ALinha[fim] >= '0' && ALinha[fim] <= '9')
            ++fim;
        if (fim == inicio)
            Falhar(Formatar("Cabeçalho .obx inválido — valor de \"%s\" vazio.", AChave));
        std::int32_t valor = 0;
        const auto [fimLido, erro] =
            std::from_chars(ALinha.data() + inicio, ALinha.data() + fim, valor);
        // With nothing but digits left, the conversion fails only when the number does not fit 32
        // bits, such as 99999999999.
        if (erro != std::errc{} || fimLido != ALinha.data() + fim)
            Falhar(Formatar("Cabeçalho .obx inválido — \"%s\" não é um valor inteiro válido.",
                            Citar(std::string_view(ALinha).substr(inicio, fim - inicio)).c_str()));
        return valor;
    }

    // Takes the name line, then FTamanho rows, and hands each piece to AParser with its row and
    // column, from 0.
    template <typename Parser> void LerSeccao(const char* ANome, Parser&& AParser) {
        const std::string etiqueta = LerLinha();
        if (etiqueta != ANome)
            Falhar(Formatar("Ficheiro .obx com a estrutura errada — esperava \"%s\", encontrei "
                            "\"%s\".",
                            ANome, Citar(etiqueta).c_str()));
        std::vector<std::string> pecas;
        for (std::int32_t r = 0; r < FTamanho; ++r) {
            const std::string linha = LerLinha();
            pecas.clear();
            std::size_t inicio = 0;
            while (inicio <= linha.size()) {
                // The minimum turns "not found" into the line's length, so the last piece is taken
                // and the next inicio ends the loop. Repeated spaces yield no piece: "1  2" gives
                // "1" and "2".
                const std::size_t espaco = std::min(linha.find(' ', inicio), linha.size());
                if (espaco > inicio)
                    pecas.push_back(linha.substr(inicio, espaco - inicio));
                inicio = espaco + 1;
            }
            // The count is settled before AParser sees the row, which keeps the indexing below
            // within pecas.
            if (static_cast<std::int32_t>(pecas.size()) != FTamanho)
                Falhar(Formatar("Ficheiro .obx inválido — a linha %d de \"%s\" não tem %d "
                                "valores.",
                                r + 1, ANome, FTamanho));
            for (std::int32_t c = 0; c < FTamanho; ++c)
                AParser(r, c, pecas[static_cast<std::size_t>(c)]);
        }
    }

    // An optional sign and decimal digits, from 1 to the board size.
    std::int32_t LerNumero(std::int32_t ARow, std::int32_t ACol, const std::string& APeca) const {
        // The sign is taken off by hand because std::from_chars accepts a minus but no plus.
        std::string_view digitos = APeca;
        bool negativo = false;
        if (!digitos.empty() && (digitos[0] == '+' || digitos[0] == '-')) {
            negativo = digitos[0] == '-';
            digitos.remove_prefix(1);
        }
        std::int64_t valor = 0;
        const auto [fim, erro] =
            std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor);
        // A second sign is refused here; otherwise "--3" would be read as -3 and negated to 3. The
        // end pointer must reach the last character, so "3x" fails too.
        const bool inteiro = !digitos.empty() && erro == std::errc{} &&
                             fim == digitos.data() + digitos.size() && digitos[0] != '-' &&
                             digitos[0] != '+';
        if (negativo)
            valor = -valor;
        // "+3" passes on a board of size 3 or more, while "-3" is a whole number that falls to the
        // lower limit.
        if (!inteiro || valor < 1 || valor > FTamanho)
            Falhar(Formatar("Ficheiro .obx inválido — número \"%s\" na %s (esperava 1 a %d).",
                            Citar(APeca).c_str(), NomeCelula(ARow, ACol).c_str(), FTamanho));
        return static_cast<std::int32_t>(valor);
    }

    // The match is exact: one capital letter, nothing else.
    static TCellState EstadoDeLetra(const std::string& APeca) {
        if (APeca == "B")
            return csBlack;
        if (APeca == "W")
            return csWhite;
        Falhar(Formatar("Estado de célula desconhecido: \"%s\" (esperava W ou B).",
                        Citar(APeca).c_str()));
    }

    std::vector<std::string> FLinhas;
    // Index of the next line LerLinha will give.
    std::size_t FLinha = 0;
    // Owned here until Ler hands it over; if a check throws, it is freed with the reader.
    std::unique_ptr<TOmbrixBoard> FBoard; // NovoBoard
    std::int32_t FTamanho = 0;
};

} // namespace

std::string TextoFicheiroObx(const TOmbrixBoard& ABoard, TOmbrixDificuldade ADificuldade) {
    const std::int32_t n = ABoard.Size();
    std::string texto(BomUtf8);
    // The difficulty is stored as its enumerator's number, so renumbering TOmbrixDificuldade would
    // change what saved files mean.
    texto += Formatar("[OMBRIX tamanho=%d dificuldade=%d]\r\n", n, static_cast<int>(ADificuldade));
    EscreverSeccao(texto, "VALUE", n, [&](std::int32_t r, std::int32_t c) {
        return std::to_string(ABoard.GetValue(r, c));
    });
    EscreverSeccao(texto, "STATE", n, [&](std::int32_t r, std::int32_t c) {
        return std::string(LetraEstado(ABoard.GetState(r, c)));
    });
    EscreverSeccao(texto, "SOLUTION", n, [&](std::int32_t r, std::int32_t c) {
        return std::string(LetraEstado(ABoard.GetSolution(r, c)));
    });
    // Ler stops after the SOLUTION rows and does not ask for this closing line.
    texto += "[/OMBRIX]\r\n";
    return texto;
}

// Turns standard exceptions from the reading into EOmbrixFicheiro, so callers have one type to
// catch for them.
std::unique_ptr<TOmbrixBoard> LerFicheiroObx(std::string_view AConteudo,
                                             TOmbrixDificuldade& ADificuldade) {
    try {
        TLeitorObx leitor(AConteudo);
        return leitor.Ler(ADificuldade);
    } catch (const EOmbrixFicheiro&) {
        // Rethrown first, so a message made by Falhar reaches the caller unchanged.
        throw;
    } catch (const std::bad_alloc&) {
        // Must stand before the std::exception handler, which would catch std::bad_alloc as well.
        throw EOmbrixFicheiro("Memória insuficiente para ler o ficheiro.");
    } catch (const std::exception& e) {
        throw EOmbrixFicheiro(MensagemDeErro(e));
    }
}

} // namespace ombrix
