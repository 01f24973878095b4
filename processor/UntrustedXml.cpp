/*
 * Finds the root element of a document, checks it strictly and passes only that stretch of text to
 * JUCE's parser. The scanner moves a view forwards over the text and counts open elements instead
 * of recursing; a step that fails ends the whole scan. The prolog is skipped and what follows the
 * root is ignored, so neither reaches the parser. The UTF-8 check comes last and covers just the
 * root.
 */
#include "processor/UntrustedXml.h"

#include <bit>
#include <charconv>
#include <set>

namespace
{
constexpr int deepestNesting = 64; // a real state has two levels

bool isCharacter (std::uint32_t code)
{
    return code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

/** JUCE's own check passes cut-off characters in version 8, and overlong ones and surrogates in version 7. */
bool isStrictUtf8 (std::string_view text)
{
    // The index is the number of leading one bits in the first byte, which is 0 for ASCII. A code
    // below its entry was written with more bytes than it needs.
    constexpr std::array<std::uint32_t, 5> lowestCodeOfLength { 0, 0, 0x80, 0x800, 0x10000 };

    for (auto next = text.begin(); next != text.end();)
    {
        const auto first = std::uint8_t (*next++);
        const auto length = size_t (std::countl_one (first));
        // For the bytes C3 A9 the length is 2 and the mask 1F, which leaves 3; the next byte makes
        // it 3 * 64 + 29 hex, which is E9.
        auto code = first & (0x7fu >> length);

        for (size_t i = 1; i < length; ++i, ++next)
        {
            if (next == text.end() || (*next & 0xc0) != 0x80)
                return false;

            code = code << 6 | (*next & 0x3f);
        }

        // A length of 1 is a continuation byte with no start. The length must be tested before it
        // indexes the table, which ends at 4.
        if (length == 1 || length > 4 || code < lowestCodeOfLength[length] || ! isCharacter (code))
            return false;
    }

    return true;
}

/** ASCII only: which other letters JUCE takes for part of a name depends on the host's locale. */
bool isNameStart (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool isNameCharacter (char c)
{
    return isNameStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

/** Walks a document without recursion. Each step returns false on text that is not well formed, or that
    JUCE could read in another way.
*/
class Scanner
{
public:
    explicit Scanner (std::string_view text) : rest (text) {}

    std::optional<std::string_view> findRootElement()
    {
        if (! skipProlog())
            return {};

        // The limit counts from the root, not the prolog. A longer root loses its end here and is
        // refused when the text runs out.
        rest = rest.substr (0, longestUntrustedXml);
        const auto* start = rest.data();

        if (! (skip ("<") && skipStartTag()))
            return {};

        // A root that closes itself leaves the depth at 0 and skips the loop.
        while (depth > 0)
            if (depth > deepestNesting || ! skipTextUpTo ('<') || ! skipMarkup())
                return {};

        return std::string_view (start, rest.data());
    }

private:
    bool skip (std::string_view token)
    {
        // On a mismatch nothing is consumed, so callers can try one token after another.
        const auto found = rest.starts_with (token);
        rest.remove_prefix (found ? token.size() : 0);
        return found;
    }

    bool skipPast (std::string_view token)
    {
        // When the token is missing, find gives npos and the minimum empties the view, so the skip
        // below fails.
        rest.remove_prefix (std::min (rest.find (token), rest.size()));
        return skip (token);
    }

    void skipSpace() { rest.remove_prefix (std::min (rest.find_first_not_of (" \t\r\n"), rest.size())); }

    bool skipName()
    {
        if (rest.empty() || ! isNameStart (rest.front()))
            return false;

        rest = { std::find_if_not (rest.begin(), rest.end(), isNameCharacter), rest.end() };
        return true;
    }

    bool skipProlog()
    {
        for (skipSpace(); rest.starts_with ("<?") || rest.starts_with ("<!"); skipSpace())
            if (! (skip ("<?") ? skipPast ("?>") : skip ("<!--") ? skipPast ("-->") : skipDocumentType()))
                return false;

        return true;
    }

    bool skipDocumentType()
    {
        if (! skip ("<!DOCTYPE"))
            return false;

        // Starts at 1 for the bracket of the declaration itself. In <!DOCTYPE a [<!ENTITY b "c">]>
        // the count goes to 2, back to 1 and ends at 0. Brackets inside quotes count too.
        auto open = 1;

        for (; open > 0 && ! rest.empty(); rest.remove_prefix (1))
            open += (rest.front() == '<') - (rest.front() == '>');

        return open == 0;
    }

    /** What follows an ampersand. */
    bool skipReference()
    {
        if (! skip ("#"))
            return skipName() && skip (";");

        constexpr std::ptrdiff_t mostDigits = 8;
        const auto base = skip ("x") ? 16 : 10;
        std::uint32_t code = 0;
        // With no digits, or on overflow, code stays 0 and isCharacter refuses it. For "#x41;" the
        // base is 16, two digits are read and the code is 65.
        const auto digits = std::from_chars (rest.data(), rest.data() + rest.size(), code, base).ptr - rest.data();
        rest.remove_prefix (size_t (digits));

        return digits <= mostDigits && isCharacter (code) && skip (";");
    }

    bool skipTextUpTo (char end)
    {
        while (! rest.empty() && rest.front() != end)
        {
            const auto c = rest.front();
            rest.remove_prefix (1);

            // The loop ends at a wanted '<' before this test, so it refuses only one inside an
            // attribute value.
            if (c == '<' || (c == '&' && ! skipReference()))
                return false;
        }

        return ! rest.empty();
    }

    bool skipAttribute (std::set<std::string_view>& namesInTag)
    {
        const auto* name = rest.data();

        // A value tree allocates whatever size a "base64:" value claims. Of two values for one name it
        // updates the first and saves the second.
        if (rest.starts_with ("base64:") || ! skipName() || ! namesInTag.emplace (name, rest.data()).second)
            return false;

        skipSpace();

        if (! skip ("="))
            return false;

        skipSpace();
        return skip ("\"") ? skipTextUpTo ('"') && skip ("\"") : skip ("'") && skipTextUpTo ('\'') && skip ("'");
    }

    /** What follows the opening bracket. */
    bool skipStartTag()
    {
        if (! skipName())
            return false;

        std::set<std::string_view> attributeNames;

        for (skipSpace(); ! skip ("/>"); skipSpace())
        {
            if (skip (">"))
            {
                // Only a tag left open adds a level; "/>" ends the loop without one.
                ++depth;
                break;
            }

            if (! skipAttribute (attributeNames))
                return false;
        }

        return true;
    }

    /** A processing instruction is not among the choices: JUCE loops for ever on one that text follows. */
    bool skipMarkup()
    {
        // Comments and CDATA must be tried before the plain bracket, with which they also begin.
        // Other markup after "<!" or "<?" then fails in skipName.
        if (skip ("<!--"))
            return skipPast ("-->");

        if (skip ("<![CDATA["))
            return skipPast ("]]>");

        if (! skip ("</"))
            return skip ("<") && skipStartTag();

        // The depth cannot fall below 0, as this runs only while an element is open. The name in
        // the end tag is not compared.
        --depth;
        return skipPast (">");
    }

    // The part not yet read. It points into the caller's text, which must outlive the scanner.
    std::string_view rest;
    int depth = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseUntrustedXml (std::string_view utf8)
{
    // The text ends at its first zero byte; without one, npos keeps it whole.
    const auto root = Scanner (utf8.substr (0, utf8.find ('\0'))).findRootElement();

    if (! root || ! isStrictUtf8 (*root))
        return {};

    return juce::parseXML (juce::String::fromUTF8 (root->data(), int (root->size())));
}

std::unique_ptr<juce::XmlElement> unwrapUntrustedXml (const void* data, int sizeInBytes)
{
    constexpr std::string_view magic = "VC2!";
    constexpr int headerSize = 8;

    if (data == nullptr || sizeInBytes <= headerSize)
        return {};

    const std::string_view blob (static_cast<const char*> (data), size_t (sizeInBytes));
    // Reading offsets 4 to 7 is within bounds because of the size check above. Read as signed, a
    // length of 2 GB or more turns negative and is refused.
    const auto length = std::int32_t (juce::ByteOrder::littleEndianInt (blob.data() + magic.size()));

    if (! blob.starts_with (magic) || length <= 0)
        return {};

    // A length that claims more than the blob holds is cut by substr to what is there.
    return parseUntrustedXml (blob.substr (headerSize, size_t (length)));
}
