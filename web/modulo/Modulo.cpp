// The engine as a web page reaches it: one game session, the generator for the page's worker, and
// the record of solved games kept as text in the browser's storage. Values cross as numbers,
// strings and plain arrays and objects; every text is the session's own.
#include "logic/analise/ArvoreExplicacao.h"
#include "logic/analise/ExplicacaoEmFundo.h"
#include "logic/analise/Veredito.h"
#include "logic/ficheiros/FicheiroObx.h"
#include "logic/ficheiros/FormatoImagem.h"
#include "logic/jogo/Estatisticas.h"
#include "logic/jogo/Fachada.h"
#include "logic/jogo/Jogo.h"
#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "logic/tabuleiro/TextoRegras.h"

#include <emscripten/bind.h>

#include <charconv>
#include <chrono>
#include <string>

using emscripten::val;

namespace ombrix {

namespace {

// Copies the lines in order; no lines give an empty array, not null.
val Linhas(const TLinhas& ALinhas) {
    val lista = val::array();
    for (const std::string& linha : ALinhas)
        lista.call<void>("push", linha);
    return lista;
}

// { ok: true } or { ok: false, motivo }.
val Resultado(bool AOk, const std::string& AMotivo = {}) {
    val resultado = val::object();
    resultado.set("ok", AOk);
    // The key is absent on success, so the page has to look at ok before reading it.
    if (!AOk)
        resultado.set("motivo", AMotivo);
    return resultado;
}

// Clamps before casting, so a number from the page cannot index past the last level: -1 gives
// level 0, and anything too large gives the last one.
TOmbrixDificuldade Nivel(int ANivel) {
    return static_cast<TOmbrixDificuldade>(
        std::clamp(ANivel, 0, static_cast<int>(NumeroNiveis) - 1));
}

// The bytes as they are: a string would lose the file's byte-order mark on its way to JavaScript.
val Bytes(const std::string& ABytes) {
    // The memory view only points into the module's heap, where the string dies after the call and
    // growth can move the memory. The bytes are therefore copied into an array that JavaScript
    // owns.
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(ABytes.size(),
                                            reinterpret_cast<const unsigned char*>(ABytes.data())))
        .call<val>("slice");
}

// Turns a node and everything below it into nested objects, depth first and with the children in
// their order. The recursion goes as deep as the tree.
val No(const TNoExplicacao& ANo) {
    val no = val::object();
    no.set("frase", ANo.Frase);
    no.set("erro", ANo.Tipo == tnErro);
    no.set("linha", ANo.Celula.Row);
    no.set("coluna", ANo.Celula.Col);
    val filhos = val::array();
    for (const TNoExplicacao& filho : ANo.Filhos)
        filhos.call<void>("push", No(filho));
    no.set("filhos", filhos);
    return no;
}

} // namespace

// A puzzle for the page's worker: from the seed's digits, or from a fresh seed when empty.
// { sucesso, obx, nivel, milissegundos, motivo }.
val Gerar(int ATamanho, int ANivel, const std::string& ASemente) {
    // Created on the first call and kept for later ones. It is separate from the engine each
    // session holds, so generating does not touch a game in play.
    static TOmbrixEngine engine;
    val resultado = val::object();
    const TOmbrixDificuldade nivel = Nivel(ANivel);
    // Asked before any work is done: a size and level that cannot go together come back with only
    // sucesso and motivo, without a time.
    const std::string impossivel = TOmbrixGerador::NivelImpossivel(ATamanho, nivel);
    if (!impossivel.empty()) {
        resultado.set("sucesso", false);
        resultado.set("motivo", impossivel);
        return resultado;
    }
    const auto inicio = std::chrono::steady_clock::now();
    TOmbrixResultadoGeracao gerado;
    std::unique_ptr<TOmbrixBoard> board;
    if (ASemente.empty()) {
        board = engine.Gerar(ATamanho, nivel, gerado);
    } else {
        // from_chars takes no spaces or signs for an unsigned number, and stops at the first
        // character that is not a digit. Comparing fim with the end of the text refuses "12a",
        // which would otherwise pass as 12; erro catches "-5", as well as numbers too large for 64
        // bits.
        std::uint64_t semente = 0;
        const auto [fim, erro] =
            std::from_chars(ASemente.data(), ASemente.data() + ASemente.size(), semente);
        if (erro != std::errc() || fim != ASemente.data() + ASemente.size()) {
            resultado.set("sucesso", false);
            resultado.set("motivo", Formatar("\"%s\" não é um número de puzzle: escreva só "
                                             "algarismos.",
                                             Citar(ASemente).c_str()));
            return resultado;
        }
        board = engine.Gerador().GerarComDificuldade(ATamanho, nivel, semente, gerado);
    }
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inicio;
    resultado.set("milissegundos", ms.count());
    resultado.set("sucesso", board != nullptr);
    // obx and nivel exist only when a board came back. The level sent is the one recorded in
    // gerado, not the one asked for, and the same value goes into the file text.
    if (board) {
        resultado.set("obx", TextoFicheiroObx(*board, gerado.Dificuldade));
        resultado.set("nivel", static_cast<int>(gerado.Dificuldade));
    }
    return resultado;
}

// A name's position in this array is the level number that gerar takes and that vista reports, so
// the order matters to the page.
val NomesNiveis() {
    val nomes = val::array();
    for (const std::string_view nome : NomesDificuldade)
        nomes.call<void>("push", std::string(nome));
    return nomes;
}

val Tamanhos() {
    val lados = val::array();
    for (const std::int32_t lado : TamanhosTabuleiro)
        lados.call<void>("push", lado);
    return lados;
}

// The rules and the first tips, as the help shows them: [{ titulo, texto }], blank lines left out.
val Regras() {
    val linhas = val::array();
    // The parameter is generic so that one lambda can walk both tables, whatever the type of each.
    // It appends to the same array, which puts the rules before the tips.
    const auto juntar = [&linhas](const auto& ALinhas) {
        for (const TLinhaRegra& linha : ALinhas) {
            if (linha.Tipo == tlEspaco)
                continue;
            val item = val::object();
            item.set("titulo", linha.Tipo == tlTitulo);
            item.set("texto", std::string(linha.Texto));
            linhas.call<void>("push", item);
        }
    };
    juntar(LinhasRegras);
    juntar(LinhasPistas);
    return linhas;
}

// The picture format a file's first bytes show ("PNG", "JPEG", …), or "" for none.
std::string FormatoDeImagem(const std::string& AInicio) {
    return std::string(FormatoImagem(AInicio));
}

// Takes a double because that is what a JavaScript number is; the cast drops the fraction, so
// 1999.9 is formatted as 1999 milliseconds.
std::string TempoTexto(double AMilissegundos) {
    return TempoRelogio(static_cast<long long>(AMilissegundos));
}

// Holds one game with its engine, its record of solved games and the message for the last solve.
// The page calls in with plain values; the game calls back through the listeners set in the
// constructor when the board changes or is solved.
class TSessaoWeb {
public:
    // The listeners capture this, so the session has to stay at the address where it was built: a
    // copied or moved session would leave them pointing at the old one.
    TSessaoWeb() : FJogo(FEngine) {
        TOuvintesJogo ouvintes;
        // A new board may be counted again in the record.
        ouvintes.NovoTabuleiro = [this] { FContada = false; };
        ouvintes.Resolvido = [this](const TResolucao& AResolucao) { Resolvido(AResolucao); };
        FJogo.DefinirOuvintes(std::move(ouvintes));
    }

    // A puzzle from the worker, as .obx text; false when the text is not one.
    bool Adoptar(const std::string& AObx) {
        // The text is read completely before the game is touched, so one that cannot be read
        // leaves the current game as it was. The exception ends here and the page sees only false.
        try {
            TOmbrixDificuldade nivel = odFacil;
            auto board = LerFicheiroObx(AObx, nivel);
            FJogo.Adoptar(std::move(board), nivel);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // An exception from the game becomes its message in motivo, so the page handles a refused file
    // as an ordinary result.
    val Abrir(const std::string& ATexto) {
        try {
            FJogo.AbrirTexto(ATexto);
            return Resultado(true);
        } catch (const std::exception& e) {
            return Resultado(false, MensagemDeErro(e));
        }
    }

    val Retomar(const std::string& ATexto) {
        try {
            FJogo.Retomar(ATexto);
            return Resultado(true);
        } catch (const std::exception& e) {
            return Resultado(false, MensagemDeErro(e));
        }
    }

    val Importar(const std::string& ATexto) {
        std::string motivo;
        // The game asks for the text through a function. The lambda holds ATexto by reference, so
        // it is valid only during this call. Failure arrives as false with the reason in motivo.
        const bool ok = FJogo.Importar([&ATexto] { return ATexto; }, motivo);
        return Resultado(ok, motivo);
    }

    // The game's file, as bytes to download.
    val Guardar() { return Bytes(FJogo.Board() ? FJogo.GuardarTexto() : std::string()); }

    // The game to resume on the next visit: nothing once solved.
    std::string EmCurso() const {
        // The board is tested first. An empty string stands both for no board and for a solved
        // one, so the page can treat either as nothing to resume.
        return FJogo.Board() && FJogo.Estado() != gsSolved ? FJogo.TextoEmCurso() : std::string();
    }

    bool Alternar(int ALinha, int AColuna) {
        // Dentro comes first and short-circuits: coordinates off the board give false without
        // reaching the game. Marcar and Pintar keep the same order.
        return Dentro(ALinha, AColuna) && FJogo.Alternar(ALinha, AColuna);
    }
    bool Marcar(int ALinha, int AColuna) {
        return Dentro(ALinha, AColuna) && FJogo.AlternarMarca(ALinha, AColuna);
    }
    // Opens the stroke that Pintar paints in and AcabarTraco closes; the page makes the three
    // calls in that order.
    void ComecarTraco() { FJogo.ComecarTraco(); }
    bool Pintar(int ALinha, int AColuna, bool APreta) {
        // The colour is given rather than toggled, so dragging back over a cell asks for the same
        // colour again.
        return Dentro(ALinha, AColuna) &&
               FJogo.PintarNoTraco(ALinha, AColuna, APreta ? csBlack : csWhite);
    }
    void AcabarTraco() { FJogo.AcabarTraco(); }
    // This and the next five commands act on the game and return its lines for the page to show;
    // the changed board is read separately through vista.
    val Desfazer() { return Linhas(FJogo.Desfazer()); }
    val Refazer() { return Linhas(FJogo.Refazer()); }
    val VerSolucao() { return Linhas(FJogo.AlternarSolucao()); }
    val Verificar() { return Linhas(FJogo.Verificar()); }
    val Limpar() { return Linhas(FJogo.Limpar()); }
    val Dica() { return Linhas(FJogo.Dica()); }

    // The board as drawn: per cell, row-major, [number, black, marked, look (TAspectoCelula)].
    val Vista() const {
        val vista = val::object();
        const TOmbrixBoard* board = FJogo.Board();
        // Without a board the size is 0, so the loops below do not run and celulas is an empty
        // array. The null pointer is never followed.
        const int n = board ? board->Size() : 0;
        vista.set("tamanho", n);
        vista.set("nivel", static_cast<int>(FJogo.Dificuldade()));
        vista.set("solucaoVisivel", FJogo.Estado() == gsSolutionShown);
        vista.set("resolvido", FJogo.Estado() == gsSolved);
        vista.set("porGravar", board != nullptr && FJogo.HaJogadasPorGravar());
        vista.set("dicas", FJogo.DicasUsadas());
        // One flat array instead of an object per cell. Each cell takes four entries, so cell (r,
        // c) starts at 4 * (r * n + c): on a board of side 5, row 1, column 2 starts at 28, and
        // the whole array has 100 entries. Adding a value per cell changes that step for the page
        // too.
        val celulas = val::array();
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                celulas.call<void>("push", board->GetValue(r, c));
                celulas.call<void>("push", FJogo.PretaVisivel(r, c) ? 1 : 0);
                celulas.call<void>("push", FJogo.Marcada(r, c) ? 1 : 0);
                celulas.call<void>("push", static_cast<int>(FJogo.Aspecto(r, c)));
            }
        vista.set("celulas", celulas);
        return vista;
    }

    // Sent as a double so that it reaches JavaScript as an ordinary number.
    double Tempo() const { return static_cast<double>(FJogo.TempoJogado()); }
    void DefinirPodeJogar(bool APode) { FJogo.DefinirPodeJogar(APode); }

    // The lines of the puzzle just solved, once; empty otherwise.
    val Parabens() { return Linhas(std::exchange(FParabens, {})); }

    // The explained solution: the verdict and the tree of steps.
    val Explicacao() const {
        val resultado = val::object();
        const auto emFundo = FJogo.Explicacao();
        // With no explanation to show, both keys are still set, so the page can read the result in
        // the same way.
        if (!emFundo) {
            resultado.set("veredito", std::string());
            resultado.set("arvore", val::array());
            return resultado;
        }
        const auto explicacao = emFundo->Obter();
        const TVeredito veredito = VereditoPuzzle(emFundo->Numeros(), *explicacao);
        // A reason carried by the explanation itself takes the place of the computed verdict.
        resultado.set("veredito", explicacao->Motivo.empty() ? veredito.Texto : explicacao->Motivo);
        val arvore = val::array();
        for (const TNoExplicacao& no : ArvoreExplicacao(*explicacao))
            arvore.call<void>("push", No(no));
        resultado.set("arvore", arvore);
        return resultado;
    }

    // The record of solved games, from the browser's storage; the warnings when it was not one
    // (it is then set aside and a new one begun).
    val DefinirEstatisticas(const std::string& ATexto) {
        try {
            // If reading throws, the assignment does not happen; the handler then empties the
            // record explicitly, so games from an earlier one do not linger.
            FEstatisticas = TEstatisticas::Ler(ATexto);
            return val::array();
        } catch (const std::exception& e) {
            FEstatisticas = {};
            return Linhas({"Não foi possível ler as estatísticas.", MensagemDeErro(e)});
        }
    }
    // Nothing here writes to the browser's storage: the page has to fetch this text and save it
    // after a solve.
    std::string TextoEstatisticas() const { return FEstatisticas.Texto(); }
    // One row per size and level: the puzzle, solved, best time, median time, without help.
    val TabelaEstatisticas() const {
        val tabela = val::array();
        // A negative time means there is none and shows as a dash; 0 is still formatted as a time.
        const auto tempo = [](std::int64_t AMs) {
            return AMs < 0 ? std::string("—") : TempoRelogio(AMs);
        };
        // Rows go by size, then by level, and pairs with no solved games get a row too. With four
        // levels, for example, the second size would start at row 4.
        for (const std::int32_t tamanho : TamanhosTabuleiro)
            for (std::size_t nivel = 0; nivel < NumeroNiveis; ++nivel) {
                const auto dificuldade = static_cast<TOmbrixDificuldade>(nivel);
                const TResumoEstatisticas resumo = FEstatisticas.Resumo(tamanho, dificuldade);
                // The five columns are all strings, already formatted for display, so the page
                // should not calculate with them.
                tabela.call<void>(
                    "push", Linhas({Formatar("%dx%d / %s", tamanho, tamanho,
                                             std::string(NomesDificuldade[nivel]).c_str()),
                                    std::to_string(resumo.Resolvidos), tempo(resumo.MelhorMs),
                                    tempo(resumo.MedianaMs), std::to_string(resumo.SemAjuda)}));
            }
        return tabela;
    }

private:
    // The null test has to precede the calls to Size. The board is square, so one side bounds both
    // coordinates: with side 5, 0 to 4 pass while -1 and 5 are refused.
    bool Dentro(int ALinha, int AColuna) const {
        const TOmbrixBoard* board = FJogo.Board();
        return board && ALinha >= 0 && AColuna >= 0 && ALinha < board->Size() &&
               AColuna < board->Size();
    }

    // Called by the game when the board is solved. The message is written each time, but the
    // record grows only once per board: exchange returns the old FContada and sets it to true, so
    // the first solve sees false and is added, and a second one after an undo sees true and is
    // skipped.
    void Resolvido(const TResolucao& AResolucao) {
        FParabens = {"Parabéns! Puzzle resolvido correctamente.",
                     Formatar("Tempo: %s. %s.", TempoRelogio(AResolucao.Milissegundos).c_str(),
                              Contagem(AResolucao.Dicas, "dica usada", "dicas usadas").c_str())};
        // Solved again after an undo, the game is not counted twice.
        if (!std::exchange(FContada, true))
            FEstatisticas.Juntar({FJogo.Board()->Size(), FJogo.Dificuldade(),
                                  AResolucao.Milissegundos, AResolucao.Dicas,
                                  FJogo.SolucaoVista()});
    }

    // Has to stay declared before FJogo, which is constructed with it: members are built in this
    // order and destroyed in reverse, so the engine outlives the game.
    TOmbrixEngine FEngine;
    TJogo FJogo;
    TEstatisticas FEstatisticas;
    // Filled by Resolvido and emptied when Parabens hands it over. Until then it stays, even
    // across a new board, unless another solve replaces it.
    TLinhas FParabens;
    // True once the current board has gone into the record; the new-board listener clears it.
    bool FContada = false;
};

} // namespace ombrix

// The quoted names are what the page's scripts call. A C++ method can be renamed freely, but
// changing a string here breaks the scripts that use it.
EMSCRIPTEN_BINDINGS(ombrix) {
    using namespace ombrix;
    // The free functions need no session, which lets a worker generate puzzles without creating
    // one.
    emscripten::function("gerar", &Gerar);
    emscripten::function("nomesNiveis", &NomesNiveis);
    emscripten::function("tamanhos", &Tamanhos);
    emscripten::function("tempoTexto", &TempoTexto);
    emscripten::function("regras", &Regras);
    emscripten::function("formatoImagem", &FormatoDeImagem);
    // Each Sessao made in JavaScript owns a C++ object on the module's heap, which is released by
    // calling delete() on it.
    emscripten::class_<TSessaoWeb>("Sessao")
        .constructor<>()
        .function("adoptar", &TSessaoWeb::Adoptar)
        .function("abrir", &TSessaoWeb::Abrir)
        .function("retomar", &TSessaoWeb::Retomar)
        .function("importar", &TSessaoWeb::Importar)
        .function("guardar", &TSessaoWeb::Guardar)
        .function("emCurso", &TSessaoWeb::EmCurso)
        .function("alternar", &TSessaoWeb::Alternar)
        .function("marcar", &TSessaoWeb::Marcar)
        .function("comecarTraco", &TSessaoWeb::ComecarTraco)
        .function("pintar", &TSessaoWeb::Pintar)
        .function("acabarTraco", &TSessaoWeb::AcabarTraco)
        .function("desfazer", &TSessaoWeb::Desfazer)
        .function("refazer", &TSessaoWeb::Refazer)
        .function("verSolucao", &TSessaoWeb::VerSolucao)
        .function("verificar", &TSessaoWeb::Verificar)
        .function("limpar", &TSessaoWeb::Limpar)
        .function("dica", &TSessaoWeb::Dica)
        .function("vista", &TSessaoWeb::Vista)
        .function("tempo", &TSessaoWeb::Tempo)
        .function("definirPodeJogar", &TSessaoWeb::DefinirPodeJogar)
        .function("parabens", &TSessaoWeb::Parabens)
        .function("explicacao", &TSessaoWeb::Explicacao)
        .function("definirEstatisticas", &TSessaoWeb::DefinirEstatisticas)
        .function("textoEstatisticas", &TSessaoWeb::TextoEstatisticas)
        .function("tabelaEstatisticas", &TSessaoWeb::TabelaEstatisticas);
}
