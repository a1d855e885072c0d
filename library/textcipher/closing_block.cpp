#include "textcipher/closing_block.h"

#include <initializer_list>

#include "textcipher/armor_headers.h"

void AppendMakerBlock(CByteString& out)
{
    for (const char* part : {"\r\n", kRule, "\r\n", kMakerLine, "\r\n", kWebAddress, "\r\n", kRule, "\r\n"})
        out.Append(part);
}
