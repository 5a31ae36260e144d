// SPDX-License-Identifier: MIT
// The maker's web and mail addresses: the one place a distributor edits to point them elsewhere.
#pragma once

#include <QString>

namespace Addresses {

// Each of these is one line to change. Hosts stay under .example until the real ones are known.
inline constexpr char WebHost[] = "www.millbranch.example";
inline constexpr char SupportMailbox[] = "support@millbranch.example";
inline constexpr char SuggestionsMailbox[] = "suggestions@millbranch.example";
inline constexpr char CustomWorkMailbox[] = "custom@millbranch.example";

// The home page, with the root path "/".
inline QString homePage()
{
    return QStringLiteral("https://") + QLatin1String(WebHost) + QLatin1Char('/');
}

// The suggestion page under the home page.
inline QString suggestPage()
{
    return homePage() + QStringLiteral("suggest.htm");
}

// A new mail to the given mailbox.
inline QString mailTo(const char *mailbox)
{
    return QStringLiteral("mailto:") + QLatin1String(mailbox);
}

} // namespace Addresses
