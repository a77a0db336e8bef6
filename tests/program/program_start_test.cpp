// The order of the program's start and end, also when a step fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "program/program_start.h"

namespace {

using Ops = std::vector<std::string>;

// Checks the order in which RunProgram drives a ProgramHost: four create steps, the message loop,
// then the destroy steps in reverse. The fake host's overrides all go through step(), which logs
// the name in ops and throws when it equals failAt. A test therefore sets failAt before RunProgram
// and compares ops with the full expected list afterwards.
class RecordingHost : public program::ProgramHost {
public:
    Ops ops;
    std::string failAt;  // the step that throws

    void createPaarfix() override { step("create Paarfix"); }
    void createInfoBox() override { step("create InfoBox"); }
    void createAutor() override { step("create Autor"); }
    void createRegelnBox() override { step("create RegelnBox"); }
    int runMessageLoop() override
    {
        step("loop");
        return 3;
    }
    void destroyRegelnBox() override { step("destroy RegelnBox"); }
    void destroyAutor() override { step("destroy Autor"); }
    void destroyInfoBox() override { step("destroy InfoBox"); }
    void destroyPaarfix() override { step("destroy Paarfix"); }

private:
    void step(const std::string& name)
    {
        ops.push_back(name);
        // The name is logged before the throw, so a failing step still shows up in ops as
        // attempted.
        if (name == failAt)
            throw std::runtime_error(name);
    }
};

TEST(ProgramStart, CreatesInOrderRunsTheLoopAndDestroysInReverse)
{
    RecordingHost host;
    // 3 is what the fake loop returns, so RunProgram must hand the loop's result on.
    EXPECT_EQ(program::RunProgram(host), 3);
    EXPECT_EQ(host.ops, (Ops{"create Paarfix", "create InfoBox", "create Autor", "create RegelnBox", "loop",
                             "destroy RegelnBox", "destroy Autor", "destroy InfoBox", "destroy Paarfix"}));
}

TEST(ProgramStart, AFailureDestroysWhatWasCreatedInReverse)
{
    // A step that throws while creating is not destroyed: when "create Autor" fails, only InfoBox
    // and Paarfix are torn down. A failing loop comes after all four creations, so all four are
    // destroyed.
    const struct {
        const char* failAt;
        Ops ops;
    } cases[] = {
        {"create Paarfix", {"create Paarfix"}},
        {"create Autor", {"create Paarfix", "create InfoBox", "create Autor", "destroy InfoBox", "destroy Paarfix"}},
        {"loop",
         {"create Paarfix", "create InfoBox", "create Autor", "create RegelnBox", "loop", "destroy RegelnBox",
          "destroy Autor", "destroy InfoBox", "destroy Paarfix"}},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        host.failAt = c.failAt;
        EXPECT_THROW(program::RunProgram(host), std::runtime_error) << c.failAt;
        EXPECT_EQ(host.ops, c.ops) << c.failAt;
    }
}

} // namespace
