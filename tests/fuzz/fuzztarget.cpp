// The libFuzzer entry of one target; TARNWICK_FUZZ_CHECK names its check.

#include "fuzzchecks.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The readers log what they skip; at thousands of inputs a second that
    // would be all the fuzzer does.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const QString failure = fuzzchecks::TARNWICK_FUZZ_CHECK(bytes);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "fuzz check failed: %s\n", qUtf8Printable(failure));
        std::abort();
    }
    return 0;
}
