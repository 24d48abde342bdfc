#pragma once
// Every request the server answers: method, path, the form keys the rule reads, the rule and the
// files the dispatcher writes after it. Routes whose rules are not built yet answer "" and log so.
#include "server/CLogicClients.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace server {

struct Request {
    const std::string& path;
    CLogicClients::HTTPMethod method;
    const Form& form;
    std::string recordKey;  // the last segment of a keyed route
};

using Rule = std::string (*)(CLogicClients&, const Request&);
enum class SaveKind { User, Hero, Item, Follower };

struct Route {
    int number;
    CLogicClients::HTTPMethod method;
    std::string path;  // literal routes: the whole path; keyed routes: kind "/" action
    std::vector<std::string> formKeys;
    Rule rule;  // nullptr: not built yet
    std::vector<SaveKind> dispatcherWrites;
};

class RouteTable {
public:
    static const RouteTable& instance();

    // Finds the route, checks the form, runs the rule and writes the dispatcher's files.
    std::string dispatch(CLogicClients& s, const std::string& path, CLogicClients::HTTPMethod method,
                         const Form& form) const;
    // The route a request runs, or none; `recordKey` receives a keyed route's key.
    const Route* find(const std::string& path, CLogicClients::HTTPMethod method, std::string& recordKey) const;

    const std::vector<Route>& literalRoutes() const { return literal_; }
    const std::vector<Route>& keyedRoutes() const { return keyed_; }

    // A table of the given routes. A route with the method and path of an earlier one is a
    // logged error naming both; the earlier one answers.
    RouteTable(std::vector<Route> literal, std::vector<Route> keyed);

private:
    RouteTable();
    void reportRepeats() const;
    std::vector<Route> literal_;
    std::vector<Route> keyed_;
    std::unordered_map<std::string, std::vector<size_t>> byPath_;
};

}  // namespace server
