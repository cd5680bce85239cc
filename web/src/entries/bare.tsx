// The entry of the bare documents: no title bar, no header, none of their code.
import { BareLayout } from "../app/bare-layout";
import { mount } from "./mount";

mount("bare", BareLayout);
