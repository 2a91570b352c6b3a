// One kind of record section of Setup.ini applied line by line. A line comes
// with its %Name% references already expanded; a bad record is reported to
// error.log and skipped, never raised.
#pragma once

#include <string>

namespace setup {

class RecordHandler {
public:
    virtual ~RecordHandler() = default;
    virtual void apply(const std::string& line) = 0;
};

}  // namespace setup
