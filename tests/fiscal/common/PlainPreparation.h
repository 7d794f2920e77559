#pragma once

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <string>
#include <string_view>

// The document translation written out plainly: the 33 entities replaced one
// after another, each over the whole text.
inline std::u16string PlainEntityReplacement(std::u16string text)
{
    static const std::u16string_view entities[][2] = {
        {u"&amp;", u"&"},     {u"&lt;", u"<"},      {u"&gt;", u">"},      {u"&quot;", u"\""},
        {u"&#39;", u"'"},     {u"&#45;", u"-"},     {u"&aacute;", u"á"},  {u"&Aacute;", u"Á"},
        {u"&acirc;", u"â"},   {u"&Acirc;", u"Â"},   {u"&atilde;", u"ã"},  {u"&Atilde;", u"Ã"},
        {u"&agrave;", u"à"},  {u"&Agrave;", u"À"},  {u"&eacute;", u"é"},  {u"&Eacute;", u"É"},
        {u"&ecirc;", u"ê"},   {u"&Ecirc;", u"Ê"},   {u"&iacute;", u"í"},  {u"&Iacute;", u"Í"},
        {u"&oacute;", u"ó"},  {u"&Oacute;", u"Ó"},  {u"&otilde;", u"õ"},  {u"&Otilde;", u"Õ"},
        {u"&ocirc;", u"ô"},   {u"&Ocirc;", u"Ô"},   {u"&uacute;", u"ú"},  {u"&Uacute;", u"Ú"},
        {u"&uuml;", u"ü"},    {u"&Uuml;", u"Ü"},    {u"&ccedil;", u"ç"},  {u"&Ccedil;", u"Ç"},
        {u"&apos;", u"'"},
    };
    for (const auto& [entity, replacement] : entities)
        text = ReplaceOccurrences(text, entity, replacement, {.ReplaceAll = true});
    return text;
}

// The same on bytes read as UTF-8 (given back in UTF-8 form) or widened.
inline std::u16string PlainEntityTranslation(std::string_view bytes, bool utf8)
{
    const std::u16string text = PlainEntityReplacement(BytesToText(bytes, utf8));
    return utf8 ? AnsiBytesToText(TextToUtf8Bytes(text)) : text;
}
