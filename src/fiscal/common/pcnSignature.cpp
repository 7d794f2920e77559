/*
 * Resets and copies the signature summary by whole-object assignment, and reads its four values
 * from whatever group the reader currently holds.
 */
#include "fiscal/common/pcnSignature.h"

#include "fiscal/common/pcnLeitor.h"

void TSignature::Clear()
{
    *this = TSignature();
}

void TSignature::Assign(const TSignature& Source)
{
    *this = Source;
}

void ReadSignature(TLeitor& leitor, TSignature& signature, TSignatureUri uri)
{
    // Only the URI lookup depends on uri; the three value tags are read the same way in both
    // cases.
    signature.URI = AsText(uri == TSignatureUri::ReferenceUri ? leitor.rAtributo(u"Reference URI=")
                                                              : leitor.rAtributo(u"URI=", u"Reference"));
    signature.DigestValue = AsText(leitor.rCampo(TpcnTipoCampo::tcStr, u"DigestValue"));
    signature.SignatureValue = AsText(leitor.rCampo(TpcnTipoCampo::tcStr, u"SignatureValue"));
    signature.X509Certificate = AsText(leitor.rCampo(TpcnTipoCampo::tcStr, u"X509Certificate"));
}
