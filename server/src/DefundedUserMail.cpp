#include "server/DefundedUserMail.h"

#include "server/JsonFields.h"

DefundedUserMail::DefundedUserMail(std::string m_key_, int type_, std::string subject_, std::string content_,
                                   int receivetype_, int reciveindex_, int recivecount_, int64_t regdate_)
    : m_key(std::move(m_key_)), type(type_), subject(std::move(subject_)), content(std::move(content_)),
      receivetype(receivetype_), reciveindex(reciveindex_), recivecount(recivecount_), regdate(regdate_) {}

engine::Json DefundedUserMail::toJson() const {
    engine::Json j = engine::Json::object();
    j["m_key"] = m_key;
    j["key"] = key ? engine::Json(*key) : engine::Json(nullptr);
    j["type"] = type;
    j["subject"] = subject;
    j["content"] = content;
    j["receivetype"] = receivetype;
    j["reciveindex"] = reciveindex;
    j["recivecount"] = recivecount;
    j["regdate"] = regdate;
    return j;
}

DefundedUserMail DefundedUserMail::fromJson(const engine::Json& o) {
    DefundedUserMail m;
    m.m_key = jsonf::text(o, "m_key");
    m.type = jsonf::integer(o, "type");
    m.subject = jsonf::text(o, "subject");
    m.content = jsonf::text(o, "content");
    m.receivetype = jsonf::integer(o, "receivetype");
    m.reciveindex = jsonf::integer(o, "reciveindex");
    m.recivecount = jsonf::integer(o, "recivecount");
    m.regdate = jsonf::int64FromText(o, "regdate");
    return m;
}
