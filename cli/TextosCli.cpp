#include "cli/TextosCli.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ombrix {

namespace {

// CLI11's help glues "Excludes: --x" to an option's value word and pads its columns by bytes,
// so that an accented value word ("NÍVEL") shifts the description; here the exclusion follows the
// description and the columns are padded by characters.
class TFormatador : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option* AOpcao, bool APosicional) const override {
        // A positional's name is its value word already.
        const std::string nome = "  " + make_option_name(AOpcao, APosicional) +
                                 (!APosicional             ? make_option_opts(AOpcao)
                                  : AOpcao->get_required() ? " " + get_label("REQUIRED")
                                                           : std::string());
        const std::size_t largura = get_column_width();
        const std::size_t caracteres = static_cast<std::size_t>(
            std::count_if(nome.begin(), nome.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
        const std::string descricao = make_option_desc(AOpcao);
        if (descricao.empty())
            return nome + "\n";
        if (caracteres >= largura)
            return nome + "\n" + std::string(largura, ' ') + descricao + "\n";
        return nome + std::string(largura - caracteres, ' ') + descricao + "\n";
    }

    std::string make_option_opts(const CLI::Option* AOpcao) const override {
        std::string texto;
        if (AOpcao->get_type_size() != 0) {
            if (!AOpcao->get_type_name().empty())
                texto += " " + get_label(AOpcao->get_type_name());
            if (AOpcao->get_required())
                texto += " " + get_label("REQUIRED");
        }
        return texto;
    }

    std::string make_option_desc(const CLI::Option* AOpcao) const override {
        std::string texto = AOpcao->get_description();
        const auto& exclui = AOpcao->get_excludes();
        for (auto i = exclui.begin(); i != exclui.end(); ++i)
            texto += (i == exclui.begin() ? "; não vai com " : ", ") + (*i)->get_name();
        return texto;
    }
};

} // namespace

// For CLI11: empty when the text names a level, the reason otherwise.
std::string VerificarNivel(const std::string& ATexto) {
    return NivelDe(ATexto) ? std::string()
                           : "nível desconhecido: " + Citar(ATexto) +
                                 " (0-3, facil, medio, dificil, muito-dificil)";
}

// The parser's own messages are English; say in Portuguese what kind of mistake it was. A word
// the parser did not know is named first: it is the likelier mistake than anything it then missed.
std::string MotivoUtilizacao(const CLI::App& AApp, const CLI::ParseError& AErro) {
    const std::vector<std::string> sobras = AApp.remaining(true);
    if (!sobras.empty()) {
        const std::string& palavra = sobras.front();
        if (palavra.size() > 1 && palavra.front() == '-')
            return "opção desconhecida: \"" + Citar(palavra) + "\".";
        if (AApp.get_subcommands().empty())
            return "comando desconhecido: \"" + Citar(palavra) + "\".";
        return "argumento a mais: \"" + Citar(palavra) + "\".";
    }
    if (dynamic_cast<const CLI::RequiredError*>(&AErro))
        return "falta um argumento obrigatório.";
    if (dynamic_cast<const CLI::ExtrasError*>(&AErro))
        return "há argumentos a mais.";
    if (dynamic_cast<const CLI::ConversionError*>(&AErro))
        return "um valor não é do tipo esperado.";
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&AErro))
        return "uma opção tem o número de valores errado.";
    if (dynamic_cast<const CLI::ExcludesError*>(&AErro)) {
        // The parser says "--a excludes --b".
        const std::string mensagem = AErro.what();
        const std::size_t exclui = mensagem.find(" excludes ");
        if (exclui != std::string::npos)
            return mensagem.substr(0, exclui) + " não pode ir com " + mensagem.substr(exclui + 10) +
                   ".";
        return "há opções que não podem ir juntas.";
    }
    if (dynamic_cast<const CLI::RequiresError*>(&AErro)) {
        // The parser says "--a requires --b".
        const std::string mensagem = AErro.what();
        const std::size_t requer = mensagem.find(" requires ");
        if (requer != std::string::npos)
            return mensagem.substr(0, requer) + " precisa de " + mensagem.substr(requer + 10) + ".";
        return "uma opção precisa de outra.";
    }
    return AErro.what();
}

void TraduzirAjuda(CLI::App& AApp) {
    AApp.formatter(std::make_shared<TFormatador>());
    auto formatador = AApp.get_formatter();
    formatador->label("Usage", "Utilização");
    formatador->label("OPTIONS", "OPÇÕES");
    formatador->label("SUBCOMMAND", "COMANDO");
    formatador->label("SUBCOMMANDS", "COMANDOS");
    formatador->label("REQUIRED", "(obrigatório)");
    formatador->label("Positionals", "Argumentos");
    formatador->label("Options", "Opções");
    formatador->label("Subcommands", "Comandos");
    formatador->label("TEXT", "TEXTO");
}

} // namespace ombrix
