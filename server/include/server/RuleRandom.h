#pragma once
// The rolls of the server's rules: probability rolls uniform in [0, 1] with both ends, choices
// and gold amounts uniform in [a, b). They come from the random stream "server-rules"; a test
// hands the server a subclass to script them.

namespace server {

class RuleRandom {
public:
    virtual ~RuleRandom() = default;
    // Uniform in [0, 1], both ends included.
    virtual float roll();
    // Uniform integer in [a, b); a when b <= a.
    virtual int range(int a, int b);
};

}  // namespace server
