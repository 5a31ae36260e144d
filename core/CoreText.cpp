// SPDX-License-Identifier: MIT
// The words the core and the command-line tool show to people, in the reader's language.
#include "CoreText.h"

#include "CoreCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

using corecatalogue::Catalogue;
using corecatalogue::Entry;

const Catalogue *catalogueOf(std::string_view language)
{
    for (std::size_t i = 0; i < corecatalogue::CatalogueCount; ++i)
        if (language == corecatalogue::Catalogues[i].Language)
            return &corecatalogue::Catalogues[i];
    return nullptr;
}

struct State
{
    std::string Language = "en";
    const Catalogue *Chosen = catalogueOf("en");
    CoreTranslator Translator;
};

State &state()
{
    static State s;
    return s;
}

thread_local int englishScopes = 0;

const Entry *find(const Catalogue *catalogue, const char *context, const char *source,
                  const char *comment)
{
    if (!catalogue || catalogue->Count == 0)
        return nullptr;
    const auto key = std::make_tuple(std::string_view(context), std::string_view(source),
                                     std::string_view(comment));
    auto keyOf = [](const Entry &e) {
        return std::make_tuple(std::string_view(e.Context), std::string_view(e.Source),
                               std::string_view(e.Comment));
    };
    const Entry *end = catalogue->Entries + catalogue->Count;
    const Entry *at = std::lower_bound(
        catalogue->Entries, end, key,
        [&](const Entry &e, const decltype(key) &k) { return keyOf(e) < k; });
    return at != end && keyOf(*at) == key ? at : nullptr;
}

const char *formFor(const Catalogue &catalogue, const Entry &entry, int n)
{
    if (n < 0 || !entry.Forms[1])
        return entry.Forms[0];
    const bool singular = catalogue.Plural == corecatalogue::PluralRule::ZeroOneOther ? n <= 1
                                                                                    : n == 1;
    return entry.Forms[singular ? 0 : 1];
}

std::string withCount(std::string text, int n)
{
    if (n < 0)
        return text;
    const std::string count = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, count);
        at += count.size();
    }
    return text;
}

} // namespace

std::string CoreText(const char *context, const char *source, const char *comment, int n)
{
    if (!comment)
        comment = "";
    State &s = state();
    if (englishScopes == 0) {
        if (s.Translator)
            if (std::optional<std::string> text = s.Translator(context, source, comment, n))
                return withCount(std::move(*text), n);
        if (const Entry *e = find(s.Chosen, context, source, comment))
            return withCount(formFor(*s.Chosen, *e, n), n);
    }
    // English plurals come from the English catalogue also where another language lacks the
    // text: "3 year(s)" is never shown.
    if (n >= 0)
        if (const Catalogue *english = catalogueOf("en"))
            if (const Entry *e = find(english, context, source, comment))
                return withCount(formFor(*english, *e, n), n);
    return withCount(source, n);
}

EnglishCoreText::EnglishCoreText(bool active)
    : m_active(active)
{
    if (m_active)
        ++englishScopes;
}

EnglishCoreText::~EnglishCoreText()
{
    if (m_active)
        --englishScopes;
}

std::string FillText(std::string_view text, std::initializer_list<std::string> args)
{
    std::string out;
    out.reserve(text.size() + 32);
    const std::vector<std::string> values(args);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void SetCoreTranslator(CoreTranslator translator)
{
    state().Translator = std::move(translator);
}

bool SetCoreLanguage(std::string_view language)
{
    State &s = state();
    const std::string code = CoreLanguageOf(language);
    const Catalogue *catalogue = code.empty() ? nullptr : catalogueOf(code);
    s.Language = catalogue ? code : "en";
    s.Chosen = catalogue ? catalogue : catalogueOf("en");
    return catalogue != nullptr;
}

std::string CoreLanguage()
{
    return state().Language;
}

std::string CoreLanguageOf(std::string_view name)
{
    // language[_territory][.codeset][@modifier]
    const std::size_t end = name.find_first_of("_.@");
    std::string language(name.substr(0, end));
    if (language == "C" || language == "POSIX")
        return "en";
    for (char &ch : language) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
        else if (ch < 'a' || ch > 'z')
            return {};
    }
    return language;
}

std::string CoreLanguageFromEnvironment(const std::function<const char *(const char *)> &getenv)
{
    auto variable = [&](const char *name) -> std::string_view {
        const char *value = getenv ? getenv(name) : std::getenv(name);
        return value ? value : "";
    };
    std::string_view locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = variable(name); !locale.empty())
            break;
    const std::string localeLanguage = CoreLanguageOf(locale);
    // As gettext has it: the "C" locale, which is also what no variable at all gives, or
    // "POSIX" (a script's LC_ALL=C); not "C.UTF-8", which containers set by default and which
    // says nothing about the language.
    const bool plainC = locale.empty() || locale == "C" || locale == "POSIX";
    if (!plainC) {
        std::string_view list = variable("LANGUAGE");
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string language = CoreLanguageOf(list.substr(0, colon));
            if (!language.empty() && catalogueOf(language))
                return language;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return !localeLanguage.empty() && catalogueOf(localeLanguage) ? localeLanguage : "en";
}
