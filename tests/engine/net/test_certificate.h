#pragma once
// A throwaway self-signed certificate for loopback TLS tests.
#include <string>

namespace net_testing {

struct TestCertificate {
    std::string certificatePem;
    std::string privateKeyPem;
};

// `names` is an OpenSSL subjectAltName list: "IP:127.0.0.1,DNS:localhost".
TestCertificate MakeSelfSignedCertificate(const std::string& names);

}  // namespace net_testing
