// SPDX-License-Identifier: MIT
// The built-in translation catalogues, as the build writes them from translations/*.ts.
#pragma once

#include <cstddef>

namespace corecatalogue {

/// How a language picks a plural form for a count.
enum class PluralRule {
    OneOther, ///< 1 singular, everything else plural (English, German)
    ZeroOneOther, ///< 0 and 1 singular, 2 and more plural (French)
};

struct Entry
{
    const char *Context;
    const char *Source;
    const char *Comment; ///< "" where there is none
    const char *Forms[2]; ///< the translation, or the singular and the plural; nullptr unused
};

struct Catalogue
{
    const char *Language; ///< "de"
    PluralRule Plural;
    const Entry *Entries; ///< ordered by (Context, Source, Comment) byte by byte
    std::size_t Count;
};

extern const Catalogue Catalogues[];
extern const std::size_t CatalogueCount;

} // namespace corecatalogue
